#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

/// A critical hit's number: it jumps away like a damage number, without fading or tint.
class UICriticalText : public Engine::Component
{
public:
	Engine::Ref<Engine::Text> damageText;
	float jumpPower = 50.0f;
	float horzPower = 50.0f;

	/// `direction` runs from the attacker to the hit unit.
	void Play(int damage, Engine::Vector3 direction);

	static void RegisterType();

protected:
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Tween m_jump;
};
