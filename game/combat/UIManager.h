#pragma once

#include <vector>

#include "Korvo/MonoSingleton.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class UnitActor;

/// The HUD's switch between the boss health bar and the level display: units that want a boss
/// bar are listed in the order they asked, the latest one is shown, and the level display shows
/// only while nobody is listed.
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

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	std::vector<Engine::Ref<UnitActor>> m_healthBarTargets;
};
