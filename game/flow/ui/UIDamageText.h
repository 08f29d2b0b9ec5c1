#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/combat/common/Team.h"

/// A damage number: it starts a little off the blow's point, jumps away to the side the blow
/// went, fades out near the end and goes back to the UI pool.
class UIDamageText : public Engine::Component
{
public:
	static constexpr float kFadeDelay = 0.3f;
	static constexpr float kFadeSeconds = 0.2f;

	Engine::Ref<Engine::Text> damageText;
	float jumpPower = 50.0f;
	float horzPower = 50.0f;
	/// The number's colour over the hero's side, and over the enemies.
	Engine::Color playerColor = Engine::Color::White();
	Engine::Color enemyColor = Engine::Color::White();

	/// `direction` runs from the attacker to the hit unit.
	void Play(int damage, Engine::Vector3 direction);
	/// The colour of the hit unit's team; other teams keep the colour it has.
	void Tint(Team team);

	static void RegisterType();

protected:
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Tween m_fade;
	Engine::Tween m_jump;
};
