#pragma once

#include <vector>

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

class UnitActor;

/// The HUD's switch between the boss health bar and the level display: units that want a boss
/// bar are listed in the order they asked, the latest one is shown, and the level display shows
/// only while nobody is listed. It also keeps the index of the focused button, wrapping round.
class UIManager : public Korvo::MonoSingleton<UIManager>
{
public:
	/// The HUD widgets' objects, set in the scene.
	Engine::Ref<Engine::GameObject> uiBossHp;
	Engine::Ref<Engine::GameObject> uiGoal;
	Engine::Ref<Engine::GameObject> uiLevel;

	/// Lists a valid unit (an invalid one is ignored), then updates the bar.
	void AddHealthBar(UnitActor* unit);
	/// Shows the boss bar exactly when a unit is listed, and the level display exactly when none is.
	void UpdateHealthBar();
	/// Takes the unit's first listing out, then updates the bar.
	void RemoveHealthBar(UnitActor* unit);
	void RemoveAllHealthBar();
	/// The unit the boss bar shows: the latest listed; null when none is.
	UnitActor* HealthBarTarget() const;

	void SetButtons(std::vector<Engine::Ref<Engine::Button>> buttons) { m_buttons = std::move(buttons); }
	int CurrentButtonPosition() const { return m_currentButton; }
	/// Below 0 wraps to the last button, at or past the end to the first.
	void SetCurrentButtonPosition(int index);
	/// The button at the index; null when the index is negative or there is no such button.
	Engine::Button* CurrentButton() const;
	/// Where an opened popup asks for the UI's focus. Popups are worked with the pointer (and the
	/// scripted input), so nothing moves the focus yet.
	void FocusSelectable(Engine::Component* /*popup*/) {}
	void SetFocusSelectable(Engine::Button* /*button*/) {}

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	std::vector<Engine::Ref<UnitActor>> m_healthBarTargets;
	std::vector<Engine::Ref<Engine::Button>> m_buttons;
	int m_currentButton = 0;
};
