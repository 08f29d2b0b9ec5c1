#pragma once

#include <string>
#include <vector>

#include "Korvo/DB/TableUnitData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/ui/UIMonsterElement.h"

class HeroActor;

/// The developer test panel of the game scene ("Prefab/UI/UITestMode"), made only while the test
/// mode is on: a button per monster of the Unit table that spawns it near the hero at the level
/// typed in the level field, and toggles that pause the rooms' table-driven spawners, make the
/// hero invincible or incapacitated, and fade the panel out. It draws itself as a developer panel
/// while it is enabled.
///
/// `groupA` fades the monster part, `groupB` the rest (the toggles and the panel's frame); a part
/// faded out entirely is not drawn, so nothing unseen takes a click.
class GUICheat : public Engine::Component
{
public:
	Engine::Ref<Engine::CanvasGroup> groupA;
	Engine::Ref<Engine::CanvasGroup> groupB;
	/// The Unit rows of the monster buttons, in table order; the hero's row is left out.
	std::vector<const Korvo::Table::TableUnitData*> tableDatas;
	/// The level field's text.
	std::string input = "1";
	/// The monster button slots; their number is set in the template.
	std::vector<UIMonsterElement> uiElement;
	/// The toggles' states.
	bool toggleHide = false;
	bool toggleLockProcessing = false;
	bool toggleInvincible = false;
	bool toggleIncapacitate = false;

	/// Called by the game scene's set-up after cloning the panel: fills the monster buttons,
	/// applies the lock toggle and shows the hero's flags on their toggles.
	void Init();

	/// The toggles' handlers, each given the toggle's new state.
	void OnClick_lockGameLifeCycle(bool isOn);
	void OnClick_MakePlayerInvincible(bool isOn);
	void OnClick_MakePlayerIncapacitate(bool isOn);
	void OnClick_Hide(bool isOn);

	static void RegisterType();

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	static HeroActor* Hero();
	static float Alpha(const Engine::Ref<Engine::CanvasGroup>& group);
	void SetSlotCount(int count);
	void DrawPanel();
	void DrawToggles();
	/// A check box showing `state`; true, with the new state, when it was clicked.
	static bool Toggle(const char* label, bool state, bool& changedTo);
	void DrawMonsters();

	int m_panel = 0;
};
