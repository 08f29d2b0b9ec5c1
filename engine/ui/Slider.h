#pragma once

#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine
{

/// A value between `minValue` and `maxValue` set by pressing or dragging along the slider.
/// The fill's anchors span from the start to the value and the handle's anchors sit at it.
class Slider : public Selectable, public DragHandler
{
public:
	enum class Direction
	{
		LeftToRight,
		RightToLeft,
		BottomToTop,
		TopToBottom,
	};

	Ref<RectTransform> fillRect;
	Ref<RectTransform> handleRect;
	Direction direction = Direction::LeftToRight;
	float minValue = 0.0f;
	float maxValue = 1.0f;
	bool wholeNumbers = false;
	UIEvent<float> onValueChanged;

	float GetValue() const { return m_value; }
	/// Clamped (and rounded for whole numbers); listeners hear of a change.
	void SetValue(float value);
	void SetValueWithoutNotify(float value);
	/// The value as 0..1 of the range.
	float NormalizedValue() const;
	void SetNormalizedValue(float value);

	void OnPointerDown(PointerEventData& event) override;
	void OnBeginDrag(PointerEventData& event) override;
	void OnDrag(PointerEventData& event) override;
	void OnEndDrag(PointerEventData& event) override;

protected:
	void OnEnable() override;

private:
	float Clean(float value) const;
	void UpdateVisuals();
	void FollowPointer(const PointerEventData& event);
	float m_value = 0.0f;
};

} // namespace Engine
