#pragma once

#include <array>
#include <optional>

#include "engine/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

class Camera;

/// The transform of a UI element: a rectangle placed against its parent's rectangle. The
/// anchors are fractions of the parent's rectangle; with both anchors at one point the element
/// has a fixed size (`sizeDelta`), with them apart it stretches and `sizeDelta` is what it adds
/// to the anchored span. `anchoredPosition` is the pivot's offset from the anchors' reference
/// point. When a parent's rectangle changes, children keep their anchored positions; so they do
/// when the element's own rectangle changes because it moved to another parent.
/// The local position of the transform stays the one truth; these are views over it.
class RectTransform : public Transform
{
public:
	enum class Axis
	{
		Horizontal,
		Vertical,
	};

	bool IsRectTransform() const override { return true; }

	Vector2 GetAnchorMin() const { return m_anchorMin; }
	Vector2 GetAnchorMax() const { return m_anchorMax; }
	Vector2 GetPivot() const { return m_pivot; }
	Vector2 GetSizeDelta() const { return m_sizeDelta; }
	void SetAnchorMin(Vector2 anchor);
	void SetAnchorMax(Vector2 anchor);
	void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
	void SetPivot(Vector2 pivot);
	void SetSizeDelta(Vector2 sizeDelta);

	Vector2 GetAnchoredPosition() const;
	void SetAnchoredPosition(Vector2 position);
	/// The lower-left and upper-right corners relative to their anchors.
	Vector2 GetOffsetMin() const;
	Vector2 GetOffsetMax() const;
	void SetOffsetMin(Vector2 offset);
	void SetOffsetMax(Vector2 offset);
	/// Sets the size along one axis, whatever the anchors.
	void SetSizeWithCurrentAnchors(Axis axis, float size);

	/// The rectangle in the element's own space (the pivot at the origin).
	Rect GetRect() const;
	Vector2 GetSize() const { return GetRect().Size(); }
	/// Corners in world space: bottom-left, top-left, top-right, bottom-right.
	std::array<Vector3, 4> GetWorldCorners() const;
	/// A screen point (pixels from the bottom-left) in this element's space, through `camera`
	/// for world-space canvases (null for screen-space ones).
	std::optional<Vector2> ScreenToLocal(Vector2 screen, const Camera* camera) const;
	bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

	/// The parent's rectangle in the parent's space; a zero rectangle at the origin when the
	/// parent is not a rect transform.
	Rect ParentRect() const;

protected:
	void OnParentChanged(const Transform* oldParent) override;

private:
	Vector2 AnchorReference(const Rect& parentRect) const;
	/// Changes anchors, pivot or size while keeping the anchored position, then lets the
	/// children follow the new rectangle.
	template <typename Change> void Reshape(Change change);
	void OnParentRectChanged(const Rect& oldParentRect);

	Vector2 m_anchorMin{0.5f, 0.5f};
	Vector2 m_anchorMax{0.5f, 0.5f};
	Vector2 m_pivot{0.5f, 0.5f};
	Vector2 m_sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
