#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFill.h"
#include "engine/ui/Graphic.h"

namespace Engine
{

/// A UI picture: a sprite (or flat colour without one) filling its rectangle, stretched,
/// nine-sliced, or partly filled for bars and cooldown dials.
class Image : public Graphic
{
public:
	enum class Type
	{
		Simple,
		Sliced, // the sprite's border keeps its size
		Filled, // only `fillAmount` of the picture shows
	};
	using FillMethod = SpriteFill::Method;
	/// UI units per sprite pixel for a sprite of 100 pixels per unit.
	static constexpr float kReferencePixelsPerUnit = 100.0f;

	std::shared_ptr<const Sprite> sprite;
	Type type = Type::Simple;
	FillMethod fillMethod = FillMethod::Horizontal;
	int fillOrigin = 0;
	float fillAmount = 1.0f;
	bool fillClockwise = true;
	bool preserveAspect = false;

	float GetFillAmount() const { return fillAmount; }
	/// Clamped to 0..1.
	void SetFillAmount(float amount);
	/// Sizes the rectangle to the sprite's pixels.
	void SetNativeSize();

	void Populate(UIDrawContext& context) override;
	/// The part of the rectangle a fill leaves visible, as a polygon (empty when nothing shows);
	/// the full rectangle for the other types.
	std::vector<Vector2> VisibleOutline() const;

private:
	Rect DrawRect() const;
	SpriteFill Fill() const;
};

} // namespace Engine
