#include "game/flow/ui/UIUpgradePopup.h"

#include <algorithm>
#include <string>

#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "engine/platform/PreferencesTransaction.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/UtilUpgrade.h"
#include "game/flow/ui/UIPopupManager.h"

using Korvo::Table::TableUpgradeData;

namespace
{
bool IsUpgradeKey(std::string_view key)
{
	return std::ranges::find(UtilUpgrade::kKeys, key) != std::end(UtilUpgrade::kKeys);
}
} // namespace

UIUpgradePopup* UIUpgradePopup::SetOnClose(std::function<void()> callback)
{
	onClose = std::move(callback);
	return this;
}

void UIUpgradePopup::Initialize()
{
	PauseGame();
	HookButtons();
	std::vector<const TableUpgradeData*> rows;
	if (const auto* table = Korvo::Table::Table::Upgrade::GetDictionary())
		for (const auto& [key, row] : *table)
			rows.push_back(&row);
	for (size_t i = 0; i < uiElements.size(); ++i)
		if (UIUpgradeElement* element = uiElements[i].Get())
		{
			element->GetGameObject()->SetActive(i < rows.size());
			element->Init(i < rows.size() ? rows[i] : nullptr);
		}
	Refresh(true);
	EventManager::AddListener(this, &UIUpgradePopup::OnUpgradeHandle);
	m_upgradeTimeSpan.Start();
	if (chapter)
		chapter->SetText("CHAPTER " + std::to_string(LOG::CURRENT_CHAPTER_NUMBER()));
}

void UIUpgradePopup::Release()
{
	tween.Kill();
	m_flash.Kill();
	ResumeGame();
	EventManager::RemoveListener(this, &UIUpgradePopup::OnUpgradeHandle);
	LOG::PLAYER_BOOSTER_UPGRADED(m_upgradeTimeSpan.Screentime(), LOG::BOOSTER_LEVEL_1(), LOG::BOOSTER_LEVEL_2(),
	                             LOG::BOOSTER_LEVEL_3(), LOG::BOOSTER_LEVEL_SUM(), LOG::CURRENT_CHAPTER_NUMBER());
	if (auto callback = std::exchange(onClose, nullptr))
		callback();
}

void UIUpgradePopup::OnApplicationPause(bool paused)
{
	m_upgradeTimeSpan.Pause(paused);
}

void UIUpgradePopup::HookButtons()
{
	if (playButton)
		playButton->onClick.AddListener([this] { OnPlayClick(); });
	if (unlockAllButton)
		unlockAllButton->onClick.AddListener([this] { OnUnlockAllClick(); });
}

void UIUpgradePopup::OnPlayClick()
{
	if (UIPopupManager* popups = UIPopupManager::Instance())
		popups->ClosePopup<UIUpgradePopup>();
}

void UIUpgradePopup::OnUnlockAllClick()
{
	// All first levels or none: a kill half-way must not leave rows locked for good.
	Engine::PreferencesTransaction transaction;
	for (std::string_view key : UtilUpgrade::kKeys)
	{
		const TableUpgradeData* row = Korvo::Table::Table::Upgrade::GetData(key);
		// Only the locked ones: a bought level is never paid for by this button.
		if (row && UtilUpgrade::GetLevel(row) == 0)
		{
			Upgrade message;
			message.TableData = row;
			OnUpgradeHandle(message);
		}
	}
	Refresh(false);
}

void UIUpgradePopup::OnUpgradeHandle(const Upgrade& message)
{
	if (!message.TableData || !Buy(*message.TableData))
		FlashGold();
	Refresh(false);
}

bool UIUpgradePopup::Buy(const TableUpgradeData& row)
{
	GameManager* manager = GameManager::Instance();
	if (!manager || !IsUpgradeKey(row.Key()) || UtilUpgrade::IsMaxLevel(&row))
		return false;
	// The price and the level it buys are one write.
	Engine::PreferencesTransaction transaction;
	const int level = UtilUpgrade::GetLevel(&row);
	if (level > 0)
	{
		// The row tested the gold when it was clicked; a message can be stale by now (two clicks
		// in one frame) or have skipped that test, and the gold must never go below 0.
		const int cost = UtilUpgrade::GetCost(&row);
		if (*manager->Gold < cost)
			return false;
		manager->Gold->SetValue(*manager->Gold - cost);
	}
	UtilUpgrade::SetLevel(&row, level + 1);
	return true;
}

void UIUpgradePopup::FlashGold()
{
	if (!gold)
		return;
	m_flash.Kill();
	gold->color = Engine::Color::White();
	m_flash = Engine::TweenShortcuts::Color(gold.Get(), Engine::Color::White(), kTweenSeconds)
	              .From(Engine::Color{1.0f, 0.0f, 0.0f, 1.0f})
	              .SetUnscaledTime();
}

bool UIUpgradePopup::AnyLocked() const
{
	// Not only when all are locked: stored levels of 0 or less beside opened ones (an older
	// interrupted unlock, an edited store) would leave rows that nothing could open. With no row
	// at all, or only rows of no upgrade the button can open, the play button stays reachable.
	return std::ranges::any_of(uiElements,
	                           [](const Engine::Ref<UIUpgradeElement>& element)
	                           {
		                           const auto* row = element ? element->TableUpgradeData() : nullptr;
		                           return row && IsUpgradeKey(row->Key()) && !element->IsUnlocked();
	                           });
}

void UIUpgradePopup::Refresh(bool animation)
{
	for (const Engine::Ref<UIUpgradeElement>& element : uiElements)
		if (element && element->TableUpgradeData())
			element->Refresh();
	const bool anyLocked = AnyLocked();
	Korvo::Util::SetActive(locked.Get(), anyLocked);
	Korvo::Util::SetActive(unlocked.Get(), !anyLocked);

	GameManager* manager = GameManager::Instance();
	const int now = manager ? static_cast<int>(*manager->Gold) : 0;
	const auto write = [text = gold](int value)
	{
		if (text)
			text->SetText(std::to_string(value));
	};
	if (animation)
		Tween(0, now, write);
	else
	{
		tween.Kill();
		write(now);
	}
}

void UIUpgradePopup::Tween(int from, int to, std::function<void(int)> callback)
{
	tween.Kill(true);
	tween = Engine::Tweens::Counter(callback, from, to, kTweenSeconds)
	            .SetDelay(kCounterDelay)
	            .SetUnscaledTime()
	            .SetTarget(this)
	            .OnComplete([callback, to] { callback(to); });
}
