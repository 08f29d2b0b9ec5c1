#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// A number placed over the world, with the side it would jump to; the floating texts of the
/// game animate themselves instead, so nothing uses it.
class UIBaseEffectText : public Engine::Component
{
public:
	Engine::Ref<Engine::Text> damageText;
	float jumpPower = 50.0f;
	float horzPower = 50.0f;

	Engine::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
	/// Right (1, 0, 0) or left (-1, 0, 0).
	Engine::Vector3 Direction() const { return m_direction; }

	/// Under `parent`, at `position` (z 0) with unit scale, showing `value` rounded to the
	/// nearest whole number, halves to the even one.
	void SetValue(float value, Engine::Vector2 position, Engine::Transform* parent);
	/// Right when `direction` points right (x above 0), else left.
	void SetDirection(Engine::Vector3 direction);

	/// The value as SetValue writes it.
	static std::string Format(float value);

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Ref<Engine::RectTransform> m_rectTransform;
	Engine::Vector3 m_direction = {1.0f, 0.0f, 0.0f};
};
