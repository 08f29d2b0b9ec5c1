#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

class UnitActor;

/// The small world-space HUD a unit carries above its head: its health and its base skill's
/// cooldown as two bars. It belongs to the unit among its parents and hides while that unit is
/// not valid (dead, parked, disabled).
class UIActorHUD : public Engine::Component
{
public:
	Engine::Ref<Engine::GameObject> offset;
	Engine::Ref<Engine::Image> gauge;
	Engine::Ref<Engine::Image> cooldown;
	/// The health bar's colour on the hero's side, and on any other.
	Engine::Color playerColor{0.35f, 0.85f, 0.35f, 1.0f};
	Engine::Color enemyColor{0.92f, 0.25f, 0.22f, 1.0f};

	UnitActor* Unit() const { return m_unit.Get(); }

protected:
	void OnEnable() override;
	void Update() override;

private:
	// The unit of this object, whatever its life: each spawn sets it up again.
	Engine::Ref<UnitActor> m_unit;
};
