/*
 * Plays a damage number with two tweens: a delayed fade of the text's alpha and a jump of the
 * whole object. Play restarts both, and OnDisable kills both so that neither runs on after the
 * number is hidden.
 */
#include "game/flow/ui/UIDamageText.h"

#include <string>

#include "engine/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/flow/ui/UtilUIEffect.h"

void UIDamageText::Play(int damage, Engine::Vector3 direction)
{
	if (!damageText)
		return;
	damageText->SetText(std::to_string(damage));
	// The last fade may have left alpha at 0. The new fade waits 0.3 s and then takes 0.2 s, so
	// the number is gone after 0.5 s.
	damageText->color.a = 1.0f;
	m_fade.Kill();
	m_fade = Engine::TweenShortcuts::Fade(damageText.Get(), 0.0f, kFadeSeconds).From(1.0f).SetDelay(kFadeDelay);
	UtilUIEffect::Scatter(this);
	m_jump.Kill();
	const Engine::Vector3 side = UtilUIEffect::Side(direction);
	m_jump = UtilUIEffect::Jump(this, {side.x * horzPower, 0.0f}, jumpPower);
}

void UIDamageText::Tint(Team team)
{
	if (!damageText)
		return;
	// Replaces the whole colour, alpha included.
	if (team == Team::Player2)
		damageText->color = enemyColor;
	else if (team == Team::Player1)
		damageText->color = playerColor;
}

void UIDamageText::OnDisable()
{
	m_fade.Kill();
	m_jump.Kill();
}

void UIDamageText::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<UIDamageText>()
	    .Field("damageText", &UIDamageText::damageText)
	    .Field("jumpPower", &UIDamageText::jumpPower)
	    .Field("horzPower", &UIDamageText::horzPower)
	    .Field("playerColor", &UIDamageText::playerColor)
	    .Field("enemyColor", &UIDamageText::enemyColor);
}
