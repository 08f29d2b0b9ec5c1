/*
 * Turns an image's rectangle, sprite and fill settings into geometry for SpriteMesh. DrawRect fits
 * the rectangle to the sprite's proportions if asked, VisibleOutline cuts it down to the filled
 * part, and Populate picks a sliced mesh, a quad or a fan. Populate reads the outline by corner
 * index, so the point order in VisibleOutline must stay as it is.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteMesh.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre of `rect` at `angle` (radians) leaves it.
Vector2 EdgePoint(const Rect& rect, float angle)
{
	const Vector2 c = rect.Center();
	const Vector2 d{std::cos(angle), std::sin(angle)};
	// Distance along the ray to the vertical edges, and below to the horizontal ones; the nearer
	// is where it leaves. In a 200 by 100 rectangle at 45 degrees these are about 141 and 71, so
	// the ray leaves through the top at (50, 50) from the centre. A ray parallel to an edge pair
	// gets infinity, which the other distance beats.
	const float tx = std::fabs(d.x) > 1e-6f ? rect.width * 0.5f / std::fabs(d.x) : INFINITY;
	const float ty = std::fabs(d.y) > 1e-6f ? rect.height * 0.5f / std::fabs(d.y) : INFINITY;
	return c + d * std::min(tx, ty);
}

// The pie of `rect` from `start` through `sweep` radians (negative = clockwise), as a fan
// around the centre.
std::vector<Vector2> Pie(const Rect& rect, float start, float sweep)
{
	std::vector<float> angles{start};
	const float corners[4] = {std::atan2(rect.height, rect.width), std::atan2(rect.height, -rect.width),
	                          std::atan2(-rect.height, -rect.width), std::atan2(-rect.height, rect.width)};
	// Corners inside the sweep become outline points, otherwise the fan would cut straight across
	// them. Each is tried at several full turns because start plus sweep can run beyond the
	// -pi..pi range of atan2.
	for (float corner : corners)
		for (int turn = -2; turn <= 2; ++turn)
		{
			const float a = corner + turn * 2.0f * kPi;
			const float along = sweep >= 0.0f ? a - start : start - a;
			if (along > 0.0f && along < std::fabs(sweep))
				angles.push_back(a);
		}
	// The start angle stays first and the corners follow in the direction of the sweep, so the
	// outline does not cross itself.
	std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return sweep >= 0.0f ? a < b : a > b; });
	angles.push_back(start + sweep);
	std::vector<Vector2> points{rect.Center()};
	for (float a : angles)
		points.push_back(EdgePoint(rect, a));
	return points;
}
} // namespace

void Image::SetFillAmount(float amount)
{
	fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
	RectTransform* rect = GetRectTransform();
	if (!sprite || !rect)
		return;
	// A 64-pixel sprite at 50 pixels per unit has a scale of 2 and becomes 128 UI units wide.
	const float scale = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
	rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.width * scale);
	rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.height * scale);
}

Rect Image::DrawRect() const
{
	const RectTransform* transform = GetRectTransform();
	Rect rect = transform ? transform->GetRect() : Rect{};
	if (preserveAspect && sprite && sprite->rect.height > 0.0f && rect.height > 0.0f)
	{
		// Fit the sprite's proportions inside the rectangle, around the pivot's side.
		const float aspect = sprite->rect.width / sprite->rect.height;
		const Vector2 pivot = transform->GetPivot();
		// The rectangle is too wide for the sprite, so the width shrinks. A square sprite in 200
		// by 100 gets width 100, and with pivot 0.5 half of the spare 100 goes to the left.
		if (rect.width / rect.height > aspect)
		{
			const float width = rect.height * aspect;
			rect.x += (rect.width - width) * pivot.x;
			rect.width = width;
		}
		else
		{
			const float height = rect.width / aspect;
			rect.y += (rect.height - height) * pivot.y;
			rect.height = height;
		}
	}
	return rect;
}

std::vector<Vector2> Image::VisibleOutline() const
{
	const Rect rect = DrawRect();
	const float amount = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
	if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
		return {};
	Rect part = rect;
	// A full radial fill skips the pie and falls through to the plain rectangle.
	if (amount < 1.0f && fillMethod == FillMethod::Radial360)
	{
		static constexpr float kStart[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
		const float start = kStart[std::clamp(fillOrigin, 0, 3)];
		return Pie(rect, start, (fillClockwise ? -1.0f : 1.0f) * amount * 2.0f * kPi);
	}
	if (amount < 1.0f && fillMethod == FillMethod::Horizontal)
	{
		part.width = rect.width * amount;
		if (fillOrigin == 1)
			part.x = rect.x + rect.width - part.width;
	}
	else if (amount < 1.0f && fillMethod == FillMethod::Vertical)
	{
		part.height = rect.height * amount;
		if (fillOrigin == 1)
			part.y = rect.y + rect.height - part.height;
	}
	// Bottom-left, top-left, top-right, bottom-right: Populate takes points 0 and 2 as the minimum
	// and maximum.
	return {part.Min(), {part.x, part.y + part.height}, part.Max(), {part.x + part.width, part.y}};
}

void Image::Populate(UIDrawContext& context)
{
	const Transform& transform = *GetTransform();
	const Color32 colour = Color32::From(FinalColor(context.alpha));
	if (colour.a == 0)
		return;
	const SpriteMesh::ToPixels toPixels = [&](Vector2 p) { return context.ToPixels(transform, p); };
	const Rect rect = DrawRect();
	if (type == Type::Sliced && sprite)
	{
		// Borders are scaled from sprite pixels to UI units, by the same factor as in
		// SetNativeSize.
		const float scale = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
		const Vector4 border{sprite->border.x * scale, sprite->border.y * scale, sprite->border.z * scale,
		                     sprite->border.w * scale};
		SpriteMesh::AddSliced(context.list, sprite, TextureVariant::Normal, rect, border, toPixels, colour,
		                      context.order);
		return;
	}
	const std::vector<Vector2> outline = VisibleOutline();
	// Four points alone do not prove a rectangle: a quarter pie of a square also has four, namely
	// the centre, an edge middle, a corner and the next edge middle.
	if (outline.size() == 4 && !(type == Type::Filled && fillMethod == FillMethod::Radial360 && fillAmount < 1.0f))
	{
		// A rectangle: show the matching part of the sprite.
		const Rect part = Rect::MinMax(outline[0], outline[2]);
		// The part as fractions of the whole, so a fill crops the sprite and does not squeeze it.
		// A quarter filled from the right gives x 0.75 and width 0.25.
		const Rect uv{(part.x - rect.x) / rect.width, (part.y - rect.y) / rect.height, part.width / rect.width,
		              part.height / rect.height};
		SpriteMesh::AddQuad(context.list, sprite, TextureVariant::Normal, part, uv, false, false, toPixels, colour,
		                    context.order);
		return;
	}
	SpriteMesh::AddFan(context.list, sprite, TextureVariant::Normal, rect, outline, toPixels, colour, context.order);
}

} // namespace Engine
