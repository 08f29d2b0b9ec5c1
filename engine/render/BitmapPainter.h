#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Bitmap.h"

namespace Engine
{

/// Draws anti-aliased shapes into a bitmap, for art made in code. Coordinates are in pixels
/// with the origin at the bottom-left corner and y going up, as in the world. Shapes are laid
/// over what is there, or cut it away in erase mode.
class BitmapPainter
{
public:
	enum class Mode
	{
		Over,  // paint on top
		Erase, // remove coverage (holes, eyes, cut-outs)
	};

	explicit BitmapPainter(Bitmap& target) : m_target(target) {}

	int Width() const { return m_target.Width(); }
	int Height() const { return m_target.Height(); }
	Vector2 Center() const { return {Width() * 0.5f, Height() * 0.5f}; }
	void SetMode(Mode mode) { m_mode = mode; }

	void Clear(Color colour);
	void FillCircle(Vector2 center, float radius, Color colour);
	void FillEllipse(Vector2 center, Vector2 radii, Color colour);
	void FillRing(Vector2 center, float outerRadius, float innerRadius, Color colour);
	/// A pie slice from `startDegrees` (0 = +x, counter-clockwise) through `sweepDegrees`;
	/// with `innerRadius` a ring segment.
	void FillSector(Vector2 center, float radius, float startDegrees, float sweepDegrees, Color colour,
	                float innerRadius = 0.0f);
	void FillRect(Rect rect, Color colour, float cornerRadius = 0.0f);
	/// Any simple or self-crossing outline (even-odd rule).
	void FillPolygon(const std::vector<Vector2>& points, Color colour);
	void StrokeLine(Vector2 from, Vector2 to, float width, Color colour);
	void StrokePolyline(const std::vector<Vector2>& points, float width, Color colour, bool closed = false);
	void StrokeCircle(Vector2 center, float radius, float width, Color colour);

	/// The general form: a signed distance (negative inside) evaluated over `bounds`.
	void FillDistance(Rect bounds, const std::function<float(Vector2)>& signedDistance, Color colour);

private:
	void Blend(int x, int y, Color colour, float coverage);
	Bitmap& m_target;
	Mode m_mode = Mode::Over;
};

} // namespace Engine
