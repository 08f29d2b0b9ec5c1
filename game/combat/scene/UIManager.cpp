/*
 * Keeps a list of units wanting the boss bar and switches the HUD between that bar and the level
 * display. Adding and removing both end in UpdateHealthBar, which drops destroyed units and sets
 * the widgets from what remains. The button index is kept separately and checked when it is read.
 */
#include "game/combat/scene/UIManager.h"

#include <algorithm>

#include "engine/TypeRegistry.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

void UIManager::AddHealthBar(UnitActor* unit)
{
	if (!UtilUnit::IsValid(unit))
		return;
	// There is no duplicate check: a unit added twice needs two removals before it is gone.
	m_healthBarTargets.emplace_back(unit);
	UpdateHealthBar();
}

void UIManager::UpdateHealthBar()
{
	// A unit destroyed without taking itself out would otherwise hold the bar for ever.
	std::erase_if(m_healthBarTargets, [](const Engine::Ref<UnitActor>& unit) { return !unit; });
	const bool listed = !m_healthBarTargets.empty();
	if (uiBossHp)
		uiBossHp->SetActive(listed);
	if (uiLevel)
		uiLevel->SetActive(!listed);
}

void UIManager::RemoveHealthBar(UnitActor* unit)
{
	const auto found = std::find(m_healthBarTargets.begin(), m_healthBarTargets.end(), unit);
	if (found != m_healthBarTargets.end())
		m_healthBarTargets.erase(found);
	// Runs even when the unit was not listed, which also clears out destroyed ones.
	UpdateHealthBar();
}

void UIManager::RemoveAllHealthBar()
{
	m_healthBarTargets.clear();
	UpdateHealthBar();
}

UnitActor* UIManager::HealthBarTarget() const
{
	// Searched from the back for the latest unit; one destroyed since the last update is still
	// listed, so null references are skipped.
	for (auto unit = m_healthBarTargets.rbegin(); unit != m_healthBarTargets.rend(); ++unit)
		if (*unit)
			return unit->Get();
	return nullptr;
}

void UIManager::SetCurrentButtonPosition(int index)
{
	const int count = static_cast<int>(m_buttons.size());
	// With three buttons, -1 becomes 2 and 3 becomes 0. With no buttons the result is -1 or 0, and
	// CurrentButton returns null for both.
	if (index < 0)
		index = count - 1;
	else if (index >= count)
		index = 0;
	m_currentButton = index;
}

Engine::Button* UIManager::CurrentButton() const
{
	// Checked here as well because SetButtons can install a shorter list without touching the
	// index.
	if (m_currentButton < 0 || m_currentButton >= static_cast<int>(m_buttons.size()))
		return nullptr;
	return m_buttons[static_cast<size_t>(m_currentButton)].Get();
}

void UIManager::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<UIManager>()
	    .Field("uiBossHp", &UIManager::uiBossHp)
	    .Field("uiGoal", &UIManager::uiGoal)
	    .Field("uiLevel", &UIManager::uiLevel);
}
