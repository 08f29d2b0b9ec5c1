/*
 * Paints soft-edged shapes by describing each as a signed distance, negative inside, and letting
 * FillDistance turn the distance at every pixel centre into coverage. The fill methods supply the
 * bounds and the distance function, and strokes are distances to a line less half its width.
 * SpanOf limits the work to pixels within the bitmap, and Blend mixes the partly covered or
 * translucent ones according to the mode. Shapes use y going up, while bitmap rows go down, so the
 * row is flipped at the moment a pixel is written.
 */
#include "engine/render/BitmapPainter.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
constexpr float kPi = 3.14159265358979f;

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b)
{
	const Vector2 ab = b - a;
	const float lengthSq = ab.SqrMagnitude();
	// t is the place of the nearest point along the segment, held between its ends. For a = (0,
	// 0), b = (10, 0) and p = (13, 4), t is 1.3 held to 1 and the distance is 5. A segment of no
	// length is treated as the point a.
	const float t = lengthSq > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
	return (p - (a + ab * t)).Magnitude();
}

Rect Around(Vector2 center, Vector2 half)
{
	return Rect::MinMax(center - half, center + half);
}

bool InsidePolygon(Vector2 p, const std::vector<Vector2>& points)
{
	bool inside = false;
	for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
	{
		const Vector2 a = points[i], b = points[j];
		// Counts the edges crossed by a ray from p towards +x; an odd count means inside. The
		// first test skips horizontal edges, so the division never has a zero divisor, and counts
		// a vertex level with p on one side only.
		if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
			inside = !inside;
	}
	return inside;
}

Rect BoundsOf(const std::vector<Vector2>& points, float margin)
{
	// Needs at least one point; the callers return early on an empty list.
	Vector2 lo = points.front(), hi = points.front();
	for (Vector2 p : points)
	{
		lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
		hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
	}
	return Rect::MinMax(lo - Vector2{margin, margin}, hi + Vector2{margin, margin});
}
} // namespace

void BitmapPainter::Blend(int x, int y, Color colour, float coverage)
{
	// In a bitmap 10 high, y = 0 is row 9.
	const int row = Height() - 1 - y;
	const Color under = m_target.GetPixel(x, row).ToColor();
	if (m_mode == Mode::Erase)
	{
		// Only the alpha is lowered, by coverage times the colour's own alpha; the colour's red,
		// green and blue play no part.
		m_target.SetPixel(x, row, Color32::From(under.WithAlpha(under.a * (1.0f - coverage * colour.a))));
		return;
	}
	const float a = colour.a * coverage;
	const float outA = a + under.a * (1.0f - a);
	// Also keeps mix from dividing by zero.
	if (outA <= 0.0f)
		return;
	// Alpha is straight, so the weighted sum is divided by the resulting alpha. Red 1 at alpha 0.5
	// over red 0 at alpha 0.5 gives alpha 0.75 and red 0.5 / 0.75, about 0.67.
	const auto mix = [&](float s, float d) { return (s * a + d * under.a * (1.0f - a)) / outA; };
	m_target.SetPixel(x, row,
	                  Color32::From({mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), outA}));
}

BitmapPainter::PixelSpan BitmapPainter::SpanOf(Rect bounds) const
{
	// One pixel is added on each side for the soft edge: x = 10 with width 5 covers pixels 9 to
	// 15. Bounds wholly outside the bitmap give a start at or past the end, and the loops do not
	// run.
	return {std::max(0, static_cast<int>(std::floor(bounds.x - 1))),
	        std::max(0, static_cast<int>(std::floor(bounds.y - 1))),
	        std::min(Width(), static_cast<int>(std::ceil(bounds.x + bounds.width + 1))),
	        std::min(Height(), static_cast<int>(std::ceil(bounds.y + bounds.height + 1)))};
}

void BitmapPainter::Clear(Color colour)
{
	// Replaces every pixel whatever the mode, with no blending.
	m_target.Fill(Color32::From(colour));
}

void BitmapPainter::FillCircle(Vector2 center, float radius, Color colour)
{
	FillDistance(
	    Around(center, {radius, radius}), [=](Vector2 p) { return (p - center).Magnitude() - radius; }, colour);
}

void BitmapPainter::FillEllipse(Vector2 center, Vector2 radii, Color colour)
{
	// The radii are divisors below.
	if (radii.x <= 0.0f || radii.y <= 0.0f)
		return;
	const float scale = std::min(radii.x, radii.y);
	FillDistance(
	    Around(center, radii),
	    [=](Vector2 p)
	    {
		    const Vector2 d = p - center;
		    // k is 1 on the outline and grows in proportion outwards. Scaling by the smaller
		    // radius makes this an estimate of the distance, exact only for a circle: with radii
		    // 40 and 10, the point 44 along the long axis gives 1, not 4.
		    const float k = std::sqrt(d.x * d.x / (radii.x * radii.x) + d.y * d.y / (radii.y * radii.y));
		    return (k - 1.0f) * scale;
	    },
	    colour);
}

void BitmapPainter::FillRing(Vector2 center, float outerRadius, float innerRadius, Color colour)
{
	FillDistance(
	    Around(center, {outerRadius, outerRadius}),
	    [=](Vector2 p)
	    {
		    const float d = (p - center).Magnitude();
		    // The larger of two distances is the overlap of two shapes, here the outer disc and
		    // everything beyond the inner circle.
		    return std::max(d - outerRadius, innerRadius - d);
	    },
	    colour);
}

void BitmapPainter::FillSector(Vector2 center, float radius, float startDegrees, float sweepDegrees, Color colour,
                               float innerRadius)
{
	sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
	if (sweepDegrees < 0.0f)
	{
		// A clockwise sweep becomes the same slice run counter-clockwise: start 90 with sweep -90
		// is start 0 with sweep 90.
		startDegrees += sweepDegrees;
		sweepDegrees = -sweepDegrees;
	}
	// At a full turn the two straight edges coincide and would still cut a line, so the ring is
	// drawn without them.
	if (sweepDegrees >= 360.0f)
		return FillRing(center, radius, innerRadius, colour);
	const float a0 = startDegrees * kPi / 180.0f;
	const float a1 = (startDegrees + sweepDegrees) * kPi / 180.0f;
	// Outward normals of the two straight edges.
	const Vector2 n0{std::sin(a0), -std::cos(a0)};
	const Vector2 n1{-std::sin(a1), std::cos(a1)};
	const bool wide = sweepDegrees > 180.0f;
	FillDistance(
	    Around(center, {radius, radius}),
	    [=](Vector2 p)
	    {
		    const Vector2 d = p - center;
		    const float length = d.Magnitude();
		    const float round = std::max(length - radius, innerRadius - length);
		    const float e0 = Vector2::Dot(d, n0), e1 = Vector2::Dot(d, n1);
		    // Up to 180 degrees a point must lie behind both edges, beyond that behind either one.
		    // For 0 to 270 degrees, (-5, -5) has e0 = 5 and e1 = -5: the smaller, -5, puts it
		    // inside, as it should be.
		    const float wedge = wide ? std::min(e0, e1) : std::max(e0, e1);
		    return std::max(round, wedge);
	    },
	    colour);
}

void BitmapPainter::FillRect(Rect rect, Color colour, float cornerRadius)
{
	const Vector2 center = rect.Center();
	const Vector2 half = rect.Size() * 0.5f;
	const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
	FillDistance(
	    rect,
	    [=](Vector2 p)
	    {
		    // q is measured from the centre of the nearest corner's circle. With half = 23 and r =
		    // 12, the middle of a side gives q = (12, -11) and distance 0, while the square corner
		    // gives (12, 12) and about 4.97, outside the rounding.
		    const Vector2 q{std::fabs(p.x - center.x) - half.x + r, std::fabs(p.y - center.y) - half.y + r};
		    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
		    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - r;
	    },
	    colour);
}

void BitmapPainter::FillPolygon(const std::vector<Vector2>& points, Color colour)
{
	if (points.size() < 3)
		return;
	FillDistance(
	    BoundsOf(points, 1.0f),
	    [&points](Vector2 p)
	    {
		    float nearest = INFINITY;
		    // j trails i and starts at the last point, so the outline closes without repeating its
		    // first point.
		    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
			    nearest = std::min(nearest, SegmentDistance(p, points[j], points[i]));
		    return InsidePolygon(p, points) ? -nearest : nearest;
	    },
	    colour);
}

void BitmapPainter::StrokeLine(Vector2 from, Vector2 to, float width, Color colour)
{
	StrokePolyline({from, to}, width, colour);
}

void BitmapPainter::StrokePolyline(const std::vector<Vector2>& points, float width, Color colour, bool closed)
{
	if (points.empty())
		return;
	const float half = width * 0.5f;
	FillDistance(
	    BoundsOf(points, half + 1.0f),
	    [&points, half, closed](Vector2 p)
	    {
		    // A single point becomes a round dot. Since the distance is to the segments
		    // themselves, line ends and joints come out round as well.
		    float nearest = points.size() == 1 ? (p - points[0]).Magnitude() : INFINITY;
		    for (size_t i = 1; i < points.size(); ++i)
			    nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
		    // With two points the closing segment would only repeat the first.
		    if (closed && points.size() > 2)
			    nearest = std::min(nearest, SegmentDistance(p, points.back(), points.front()));
		    return nearest - half;
	    },
	    colour);
}

void BitmapPainter::StrokeCircle(Vector2 center, float radius, float width, Color colour)
{
	// The width straddles the radius: radius 122 with width 6 covers 119 to 125.
	FillRing(center, radius + width * 0.5f, radius - width * 0.5f, colour);
}

} // namespace Engine
