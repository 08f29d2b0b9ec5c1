/*
 * Shows one upgrade row and turns a click into an Upgrade message. Init must come before Refresh,
 * which reads the stored level and picks the face; OnClick changes neither gold nor level, it only
 * asks.
 */
#include "game/flow/ui/UIUpgradeElement.h"

#include <string>

#include "Korvo/Util/Util.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/Upgrade.h"
#include "game/flow/run/UtilUpgrade.h"

void UIUpgradeElement::Init(const Korvo::Table::TableUpgradeData* row)
{
	m_row = row;
	// A second Init swaps the row without a second listener, which would broadcast twice per
	// click; the listener reads m_row when clicked.
	if (button && !m_hooked)
	{
		button->onClick.AddListener([this] { OnClick(); });
		m_hooked = true;
	}
}

void UIUpgradeElement::Refresh()
{
	const int level = UtilUpgrade::GetLevel(m_row);
	if (level > 0)
	{
		const bool atMax = UtilUpgrade::IsMaxLevel(m_row);
		if (upgradeName)
			upgradeName->SetText(m_row->name());
		if (upgradeLevel)
			upgradeLevel->SetText("Level " + std::to_string(level));
		if (upgradePrice)
			upgradePrice->SetText(atMax ? "MAX" : std::to_string(UtilUpgrade::GetCost(m_row)));
		if (boosterIcon)
			boosterIcon->sprite = ResourceManager::GetSprite(m_row->iconName());
		if (button)
			button->interactable = !atMax;
	}
	Korvo::Util::SetActive(locked.Get(), level <= 0);
	Korvo::Util::SetActive(unlocked.Get(), level > 0);
}

void UIUpgradeElement::OnClick()
{
	GameManager* manager = GameManager::Instance();
	Upgrade message;
	if (m_row && manager && *manager->Gold >= UtilUpgrade::GetCost(m_row))
		message.TableData = m_row;
	// Sent even without a row: the popup answers that by flashing the gold text.
	EventManager::Broadcast(message);
}

bool UIUpgradeElement::IsUnlocked() const
{
	return m_row && unlocked && unlocked->IsActiveSelf();
}
