/*
 * Shows a critical number by scattering the component and then jumping it sideways. A replay and a
 * disable both kill the running jump, so two jumps never move it at once.
 */
#include "game/flow/ui/UICriticalText.h"

#include <string>

#include "engine/TypeRegistry.h"
#include "game/flow/ui/UtilUIEffect.h"

void UICriticalText::Play(int damage, Engine::Vector3 direction)
{
	if (damageText)
		damageText->SetText(std::to_string(damage));
	UtilUIEffect::Scatter(this);
	m_jump.Kill();
	// Only side.x is used, scaled by horzPower; the offset's y stays 0.
	const Engine::Vector3 side = UtilUIEffect::Side(direction);
	m_jump = UtilUIEffect::Jump(this, {side.x * horzPower, 0.0f}, jumpPower);
}

void UICriticalText::OnDisable()
{
	m_jump.Kill();
}

void UICriticalText::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<UICriticalText>()
	    .Field("damageText", &UICriticalText::damageText)
	    .Field("jumpPower", &UICriticalText::jumpPower)
	    .Field("horzPower", &UICriticalText::horzPower);
}
