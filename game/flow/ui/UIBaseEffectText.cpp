/*
 * Places a number under a parent and keeps a left or right direction for it.
 */
#include "game/flow/ui/UIBaseEffectText.h"

#include <cmath>

void UIBaseEffectText::Awake()
{
	// The cast gives null when the object has a plain transform, so RectTransform() can return
	// null.
	m_rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
}

// By the halves-to-even rule 2.5 becomes "2" and 3.5 becomes "4".
std::string UIBaseEffectText::Format(float value)
{
	// nearbyint follows the default rounding mode: to nearest, halves to even.
	return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

void UIBaseEffectText::SetValue(float value, Engine::Vector2 position, Engine::Transform* parent)
{
	Engine::Transform* transform = GetTransform();
	// The parent is set first, so that the position and unit scale set next hold under the new
	// parent.
	transform->SetParent(parent);
	transform->SetPosition({position.x, position.y, 0.0f});
	transform->SetLocalScale(Engine::Vector3::One());
	if (damageText)
		damageText->SetText(Format(value));
}

void UIBaseEffectText::SetDirection(Engine::Vector3 direction)
{
	m_direction = direction.x > 0.0f ? Engine::Vector3{1.0f, 0.0f, 0.0f} : Engine::Vector3{-1.0f, 0.0f, 0.0f};
}
