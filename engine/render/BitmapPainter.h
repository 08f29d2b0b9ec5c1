#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Color32.h"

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

	/// The general form: a signed distance (negative inside) evaluated over `bounds`, any
	/// callable from a point to a float. A template, as it is called for every pixel.
	template <typename SignedDistance>
	void FillDistance(Rect bounds, const SignedDistance& signedDistance, Color colour)
	{
		const PixelSpan span = SpanOf(bounds);
		// An opaque colour over a whole pixel is that colour, whatever was under it: no blending.
		const bool opaque = m_mode == Mode::Over && colour.a == 1.0f;
		const Color32 solid = Color32::From(colour);
		for (int y = span.y0; y < span.y1; ++y)
			for (int x = span.x0; x < span.x1; ++x)
			{
				// Coverage of the pixel from the distance at its centre: a one-pixel soft edge.
				const float coverage = std::clamp(0.5f - signedDistance(Vector2{x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
				if (opaque && coverage == 1.0f)
					m_target.SetPixel(x, Height() - 1 - y, solid);
				else if (coverage > 0.0f)
					Blend(x, y, colour, coverage);
			}
		m_target.Touch();
	}

private:
	/// The pixels [x0, x1) x [y0, y1) a shape's bounds touch, within the bitmap.
	struct PixelSpan
	{
		int x0, y0, x1, y1;
	};
	PixelSpan SpanOf(Rect bounds) const;
	void Blend(int x, int y, Color colour, float coverage);
	Bitmap& m_target;
	Mode m_mode = Mode::Over;
};

} // namespace Engine
