/*
 * Drives the popup at the end of a game. SetWinParam or SetLoseParam stores the result and fills
 * one form, Build turns the stored result into records, analytics, gold and the next chapter, and
 * a button click closes the popup and runs the opener's callback. Initialize pauses the game and
 * Release resumes it.
 */
#include "game/flow/ui/UIGameResultPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Korvo/Util/Util.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/ui/UIPopupManager.h"

namespace
{
void Write(const Engine::Ref<Engine::Text>& text, std::string value)
{
	if (text)
		text->SetText(std::move(value));
}
} // namespace

bool UIGameResultPopup::IS_CLEARED() const
{
	// Reads the win form's own active flag, not m_resultType, so it depends on ShowForm having
	// switched the forms.
	return win && win->IsActiveSelf();
}

void UIGameResultPopup::Initialize()
{
	PauseGame();
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_20_First_Game_Ended);
	if (confirmButton)
		confirmButton->onClick.AddListener([this] { OnConfirmClick(); });
	if (retryButton)
		retryButton->onClick.AddListener([this] { OnRetryClick(); });
}

void UIGameResultPopup::Release()
{
	ResumeGame();
}

void UIGameResultPopup::ShowForm(ResultType type, int level, float playtimeSeconds)
{
	m_resultType = type;
	m_level = level;
	m_playtimeSeconds = playtimeSeconds;
	// m_resultType starts as Win, so this flag is what tells a form that was set from the default.
	m_formSet = true;
	Korvo::Util::SetActive(win.Get(), type == ResultType::Win);
	Korvo::Util::SetActive(lose.Get(), type == ResultType::Lose);
}

UIGameResultPopup* UIGameResultPopup::SetWinParam(int kills, int level, std::string_view roomName,
                                                  float playtimeSeconds)
{
	ShowForm(ResultType::Win, level, playtimeSeconds);
	// Build advances the chapter afterwards, so this is the chapter just cleared.
	Write(roomLevelWin, "Chapter " + std::to_string(LOG::CURRENT_CHAPTER_NUMBER()) + " Cleared!");
	Write(killsWin, std::to_string(kills));
	Write(levelWin, std::string(roomName));
	// Level 7 shows 700, the same product that Build pays.
	Write(earnedWin, std::to_string(level * kGoldPerRoomLevel));
	return this;
}

UIGameResultPopup* UIGameResultPopup::SetLoseParam(int kills, int level, std::string_view roomName,
                                                   float playtimeSeconds)
{
	ShowForm(ResultType::Lose, level, playtimeSeconds);
	Write(killsLose, std::to_string(kills));
	Write(levelLose, std::string(roomName));
	Write(earnedLose, std::to_string(level * kGoldPerRoomLevel));
	return this;
}

UIGameResultPopup* UIGameResultPopup::SetOnConfirm(std::function<void()> callback)
{
	onConfirm = std::move(callback);
	return this;
}

UIGameResultPopup* UIGameResultPopup::SetOnRetry(std::function<void()> callback)
{
	onRetry = std::move(callback);
	return this;
}

void UIGameResultPopup::Build()
{
	if (!m_formSet || m_built)
	{
		Engine::Log::Error(m_built ? "UIGameResultPopup: Build ran already; this game is paid and counted"
		                           : "UIGameResultPopup: Build needs the win or lose form set first");
		return;
	}
	// Set before the work, so a Build that stops at the missing manager below cannot be repeated
	// either.
	m_built = true;
	// The result, its gold and the next chapter are one record: a kill keeps all or none.
	Engine::PreferencesTransaction transaction;
	GameManager* manager = GameManager::Instance();
	const bool cleared = m_resultType == ResultType::Win;
	// Read once, before the chapter advances: the record, the event and the step to the next
	// chapter all use this value.
	const int chapter = LOG::CURRENT_CHAPTER_NUMBER();
	// Before the counts below change: it tells whether the upgrades were on offer in this game.
	const std::string booster = LOG::IS_BOOSTER_EARNED();
	PersistentData::RecordResult(cleared, m_level, chapter);
	// 127.8 s is cut to 127 before it is snapped; the event also gets the exact time.
	const int wholeSeconds = static_cast<int>(std::floor(m_playtimeSeconds));
	LOG::PLAY_ENDED(m_playtimeSeconds, cleared, PersistentData::IS_FIRST_RUN(), manager ? manager->userLevel : 0,
	                chapter, m_level, Korvo::Util::Snap(wholeSeconds, 10), booster,
	                manager ? static_cast<float>(manager->totalTakenDamage) : 0.0f, LOG::BOOSTER_LEVEL_SUM());
	// The result is recorded and the event sent by now, so a missing manager costs only the gold
	// and the chapter.
	if (!manager)
	{
		Engine::Log::Error("UIGameResultPopup: no GameManager in the scene; the gold and chapter stay as they are");
		return;
	}
	// The sum stops at the integer limit instead of wrapping to a negative balance.
	manager->Gold->SetValue(Engine::Mathf::SaturatingAdd(*manager->Gold, m_level * kGoldPerRoomLevel));
	// Clearing chapter 2 sets 3; clearing chapter 4 gives 5, which is clamped back to 4.
	if (cleared)
		manager->Chapter->SetValue(std::clamp(chapter + 1, 1, kLastChapter));
}

void UIGameResultPopup::CloseThen(std::function<void()>& callback)
{
	// `callback` refers to a member, and closing may destroy the popup, so the function moves to a
	// local first and no member is touched after the close. The emptied member also makes a second
	// click run nothing.
	auto run = std::exchange(callback, nullptr);
	if (UIPopupManager* popups = UIPopupManager::Instance())
		popups->ClosePopup<UIGameResultPopup>();
	if (run)
		run();
}

void UIGameResultPopup::OnConfirmClick()
{
	CloseThen(onConfirm);
}

void UIGameResultPopup::OnRetryClick()
{
	CloseThen(onRetry);
}
