#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace Engine
{

/// A flat coloured shape centred on its object: a circle, a box, or a sector of a disc or ring
/// (range markers, shadows, placeholders).
class ShapeRenderer : public Renderer
{
public:
	enum class Shape
	{
		Circle, // a disc of `size.x` diameter, or a ring with `innerRadius`
		Box,    // `size` wide and high
		Sector, // `arcDegrees` of the disc or ring, centred on the object's +y axis
	};

	Shape shape = Shape::Circle;
	Vector2 size{1.0f, 1.0f};
	/// Inner radius as a fraction of the outer one (0 = full disc).
	float innerRadius = 0.0f;
	float arcDegrees = 90.0f;
	/// Edges of the round shapes.
	int segments = 48;

	void Draw(RenderContext& context) override;

private:
	void DrawRound(RenderContext& context, float startDegrees, float sweepDegrees);
};

} // namespace Engine
