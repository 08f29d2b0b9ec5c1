/*
 * Maps a pointer position along a track to a value, and the value back to the anchors of the fill
 * and handle. Pressing and dragging both lead through FollowPointer to SetNormalizedValue and
 * SetValue, so user input and code share the same clamping and change event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

// The limits may be given in reverse, so they are sorted first, as std::clamp needs low <= high. A
// value that is not finite becomes the lower limit.
float Slider::Clean(float value) const
{
	const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
	value = std::clamp(std::isfinite(value) ? value : low, low, high);
	return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value)
{
	// Compares stored values, not the request: with whole numbers and a value of 3, setting 3.2
	// rounds back to 3 and raises no event.
	const float before = m_value;
	SetValueWithoutNotify(value);
	if (m_value != before)
		onValueChanged.Invoke(m_value);
}

void Slider::SetValueWithoutNotify(float value)
{
	m_value = Clean(value);
	UpdateVisuals();
}

float Slider::NormalizedValue() const
{
	// Reversed limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal limits
	// would divide by zero, so they give 0.
	return maxValue != minValue ? (m_value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float value)
{
	SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::OnEnable()
{
	// The limits are public fields that can change without touching the value, so it is fitted to
	// them again here, without an event.
	m_value = Clean(m_value);
	UpdateVisuals();
}

void Slider::UpdateVisuals()
{
	const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
	const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
	const float t = NormalizedValue();
	const auto along = [vertical](float a, float other) { return vertical ? Vector2{other, a} : Vector2{a, other}; };
	if (fillRect)
	{
		// At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
		const float from = reversed ? 1.0f - t : 0.0f, to = reversed ? 1.0f : t;
		fillRect->SetAnchors(along(from, 0.0f), along(to, 1.0f));
	}
	if (handleRect)
	{
		const float at = reversed ? 1.0f - t : t;
		handleRect->SetAnchors(along(at, 0.0f), along(at, 1.0f));
	}
}

void Slider::FollowPointer(const PointerEventData& event)
{
	if (!IsInteractable())
		return;
	// Anchors are fractions of the parent's rectangle, so the pointer is measured in that same
	// parent, the handle's first.
	RectTransform* track = nullptr;
	if (handleRect && handleRect->GetParent() && handleRect->GetParent()->IsRectTransform())
		track = static_cast<RectTransform*>(handleRect->GetParent());
	else if (fillRect && fillRect->GetParent() && fillRect->GetParent()->IsRectTransform())
		track = static_cast<RectTransform*>(fillRect->GetParent());
	else if (GetTransform()->IsRectTransform())
		track = static_cast<RectTransform*>(GetTransform());
	if (!track)
		return;
	const auto local = track->ScreenToLocal(event.position, event.camera);
	if (!local)
		return;
	const Rect rect = track->GetRect();
	const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
	const float span = vertical ? rect.height : rect.width;
	if (span <= 0.0f)
		return;
	float t = vertical ? (local->y - rect.y) / span : (local->x - rect.x) / span;
	if (direction == Direction::RightToLeft || direction == Direction::TopToBottom)
		t = 1.0f - t;
	SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event)
{
	Selectable::OnPointerDown(event);
	FollowPointer(event);
}

void Slider::OnBeginDrag(PointerEventData& event)
{
	FollowPointer(event);
}

void Slider::OnDrag(PointerEventData& event)
{
	FollowPointer(event);
}

void Slider::OnEndDrag(PointerEventData& /*event*/)
{
}

} // namespace Engine
