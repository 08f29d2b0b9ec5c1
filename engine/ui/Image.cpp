/*
 * Draws a sprite over the element's rectangle, either sliced with fixed borders or filled up to an
 * amount. DrawRect and Fill supply the geometry to both Populate and VisibleOutline, so the
 * outline follows the shape drawn for a filled image.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/SpriteMesh.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void Image::SetFillAmount(float amount)
{
	fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
	RectTransform* rect = GetRectTransform();
	if (!sprite || !rect)
		return;
	// A sprite with twice the reference pixels per unit comes out at half its pixel size.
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
		// The rectangle is too wide for the sprite, so the width shrinks and the pivot shares out
		// the spare room: a square sprite in 200 by 100 with pivot 0.5 becomes 100 wide, moved
		// right by 50.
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

SpriteFill Image::Fill() const
{
	// The stored fill amount counts only for the Filled type; the others draw whole.
	return {fillMethod, fillOrigin, type == Type::Filled ? fillAmount : 1.0f, fillClockwise};
}

std::vector<Vector2> Image::VisibleOutline() const
{
	return Fill().Outline(DrawRect());
}

void Image::Populate(UIDrawContext& context)
{
	const Transform& transform = *GetTransform();
	const Color32 colour = Color32::From(FinalColor(context.alpha));
	if (colour.a == 0)
		return;
	const SpriteMesh::ToPixels toPixels = [&](Vector2 p) { return context.ToPixels(transform, p); };
	const Rect rect = DrawRect();
	// A sliced image without a sprite has no borders to keep, so it falls through to the plain
	// path below.
	if (type == Type::Sliced && sprite)
	{
		const float scale = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
		// Borders are scaled from sprite pixels to UI units by the same factor as the native size.
		const Vector4 border{sprite->border.x * scale, sprite->border.y * scale, sprite->border.z * scale,
		                     sprite->border.w * scale};
		SpriteMesh::AddSliced(context.list, sprite, TextureVariant::Normal, rect, border, toPixels, colour,
		                      context.order);
		return;
	}
	SpriteMesh::AddFilled(context.list, sprite, TextureVariant::Normal, rect, Fill(), false, false, toPixels, colour,
	                      context.order);
}

} // namespace Engine
