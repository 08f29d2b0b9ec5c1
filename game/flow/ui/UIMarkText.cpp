/*
 * Plays a mark's jump with no sideways offset, killing the previous jump first so that two never
 * overlap.
 */
#include "game/flow/ui/UIMarkText.h"

#include "engine/TypeRegistry.h"
#include "game/flow/ui/UIExecutionText.h"
#include "game/flow/ui/UIInvincibleText.h"
#include "game/flow/ui/UtilUIEffect.h"

void UIMarkText::Play()
{
	m_jump.Kill();
	m_jump = UtilUIEffect::Jump(this, {0.0f, 0.0f}, jumpPower);
}

void UIMarkText::OnDisable()
{
	m_jump.Kill();
}

void UIMarkText::RegisterType()
{
	auto& registry = Engine::TypeRegistry::Instance();
	registry.Register<UIMarkText>().Field("jumpPower", &UIMarkText::jumpPower);
	// The derived marks add no fields, so jumpPower is registered on the base alone.
	registry.Register<UIExecutionText, UIMarkText>();
	registry.Register<UIInvincibleText, UIMarkText>();
}
