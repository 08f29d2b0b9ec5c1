#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

/// A heal number that follows the healed unit, rises and fades, then goes back to the UI pool.
/// It stops following (and finishes where it is) once its unit is gone or parked.
class UIHealText : public Engine::Component
{
public:
	/// The number, a child rising from 0 to its resting height + `up`.
	Engine::Ref<Engine::Text> healAmount;
	float up = 50.0f;
	float delay = 0.3f;
	float duration = 1.0f;
	/// How far above the unit's position it follows, in world units.
	float offset = 0.0f;

	Engine::Transform* Target() const { return m_target.Get(); }

	/// Follows `target` and shows the amount floored.
	void Play(Engine::Transform* target, float amount);

	static void RegisterType();

protected:
	void Awake() override;
	void Update() override;
	void OnDisable() override;

private:
	void Follow();

	Engine::Ref<Engine::Transform> m_target;
	float m_restY = 0.0f;
	Engine::Tween m_rise;
	Engine::Tween m_fade;
};
