/*
 * Derives a UI element's rectangle and anchored position from its anchors, pivot, size delta and
 * parent rectangle. Nothing derived is stored: GetRect climbs through the rect-transform parents
 * on each call. Changes to the layout fields go through Reshape, which restores the anchored
 * position and passes the old rectangle down, since children need it to work out where they were
 * anchored.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"

namespace Engine
{

namespace
{
Vector2 Scale(Vector2 a, Vector2 b)
{
	return {a.x * b.x, a.y * b.y};
}

Rect RectFor(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, const Rect& parent)
{
	// With a parent 400 wide, anchors at 0 and 1 and a size delta of -20, the width is 380. A
	// pivot of 0.5 then puts the left edge at -190.
	const Vector2 size = Scale(parent.Size(), anchorMax - anchorMin) + sizeDelta;
	return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}
} // namespace

Rect RectTransform::ParentRect() const
{
	if (const Transform* parent = GetParent(); parent && parent->IsRectTransform())
		return static_cast<const RectTransform*>(parent)->GetRect();
	return {};
}

Rect RectTransform::GetRect() const
{
	return RectFor(m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta, ParentRect());
}

// The point in the parent's space that anchored positions are measured from, placed between the
// two anchors by the pivot.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const
{
	const Vector2 low = parentRect.Min() + Scale(parentRect.Size(), m_anchorMin);
	const Vector2 high = parentRect.Min() + Scale(parentRect.Size(), m_anchorMax);
	return low + Scale(high - low, m_pivot);
}

Vector2 RectTransform::GetAnchoredPosition() const
{
	return GetLocalPosition().XY() - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
	const Vector2 at = AnchorReference(ParentRect()) + position;
	SetLocalPosition({at.x, at.y, GetLocalPosition().z});
}

template <typename Change> void RectTransform::Reshape(Change change)
{
	// Both values must be read before the change, since they depend on the fields it alters.
	const Rect before = GetRect();
	const Vector2 anchored = GetAnchoredPosition();
	change();
	SetAnchoredPosition(anchored);
	// Children depend on this element only through its rectangle, so an equal one ends the walk
	// here.
	if (GetRect() == before)
		return;
	for (Transform* child : Children())
		if (child->IsRectTransform())
			static_cast<RectTransform*>(child)->OnParentRectChanged(before);
}

void RectTransform::OnParentRectChanged(const Rect& oldParentRect)
{
	const Rect before = RectFor(m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta, oldParentRect);
	// Measured against the old rectangle, because GetAnchoredPosition would already see the new
	// one. If a centred parent grows from 400 to 600 wide, a child anchored to its right edge at
	// local x 180 has offset -20 and moves to 280.
	const Vector2 anchored = GetLocalPosition().XY() - AnchorReference(oldParentRect);
	SetAnchoredPosition(anchored);
	if (GetRect() == before)
		return;
	for (Transform* child : Children())
		if (child->IsRectTransform())
			static_cast<RectTransform*>(child)->OnParentRectChanged(before);
}

void RectTransform::OnParentChanged(const Transform* oldParent)
{
	// The parent link must already point to the new parent here, as GetRect below reads it. This
	// element's own local position is left alone; only its children are adjusted.
	const Rect oldParentRect =
	    oldParent && oldParent->IsRectTransform() ? static_cast<const RectTransform*>(oldParent)->GetRect() : Rect{};
	const Rect before = RectFor(m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta, oldParentRect);
	if (GetRect() == before)
		return;
	for (Transform* child : Children())
		if (child->IsRectTransform())
			static_cast<RectTransform*>(child)->OnParentRectChanged(before);
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
	Reshape([&] { m_anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
	Reshape([&] { m_anchorMax = anchor; });
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
	// Both anchors change in one step, so children never follow a rectangle made of one old and
	// one new anchor.
	Reshape(
	    [&]
	    {
		    m_anchorMin = anchorMin;
		    m_anchorMax = anchorMax;
	    });
}

void RectTransform::SetPivot(Vector2 pivot)
{
	Reshape([&] { m_pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
	Reshape([&] { m_sizeDelta = sizeDelta; });
}

Vector2 RectTransform::GetOffsetMin() const
{
	// For anchors 0 and 1, pivot 0.5, anchored position 0 and size delta -20, this gives 10 and
	// GetOffsetMax gives -10.
	return GetAnchoredPosition() - Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::GetOffsetMax() const
{
	return GetAnchoredPosition() + Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
	// The lower-left corner moves by `change` while the upper-right one stays.
	const Vector2 change = offset - GetOffsetMin();
	// Raising the offset from 10 to 30 with pivot 0.5 moves the pivot by 10 and lowers the size
	// delta by 20, which leaves the upper-right offset as it was.
	const Vector2 anchored = GetAnchoredPosition() + Scale(change, Vector2::One() - m_pivot);
	SetSizeDelta(m_sizeDelta - change);
	SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
	const Vector2 change = offset - GetOffsetMax();
	const Vector2 anchored = GetAnchoredPosition() + Scale(change, m_pivot);
	SetSizeDelta(m_sizeDelta + change);
	SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
	const Vector2 parent = ParentRect().Size();
	Vector2 delta = m_sizeDelta;
	// Solves the size formula for the delta: in a parent 400 wide with anchors 0.25 and 0.75, the
	// span is 200, so size 150 needs a delta of -50.
	if (axis == Axis::Horizontal)
		delta.x = size - parent.x * (m_anchorMax.x - m_anchorMin.x);
	else
		delta.y = size - parent.y * (m_anchorMax.y - m_anchorMin.y);
	SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
	const Rect r = GetRect();
	return {TransformPoint(Vector2{r.x, r.y}), TransformPoint(Vector2{r.x, r.y + r.height}), TransformPoint(r.Max()),
	        TransformPoint(Vector2{r.x + r.width, r.y})};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen, const Camera* camera) const
{
	const Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : Vector3(screen);
	// The plane of the element: project along z onto it.
	const Vector3 local = InverseTransformPoint({world.x, world.y, GetPosition().z});
	// A degenerate transform or camera can give infinite or NaN coordinates, which are reported as
	// no point.
	if (!std::isfinite(local.x) || !std::isfinite(local.y))
		return std::nullopt;
	return local.XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const
{
	const auto local = ScreenToLocal(screen, camera);
	if (!local)
		return false;
	const Rect r = GetRect();
	return local->x >= r.x && local->y >= r.y && local->x <= r.x + r.width && local->y <= r.y + r.height;
}

} // namespace Engine
