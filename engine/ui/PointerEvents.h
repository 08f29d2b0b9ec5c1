#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

class Camera;
class GameObject;

/// What a pointer (mouse or touch) is doing, handed to the handlers below.
struct PointerEventData
{
	int pointerId = 0;
	/// Screen pixels from the bottom-left.
	Vector2 position;
	Vector2 delta;
	Vector2 pressPosition;
	Vector2 scrollDelta;
	bool dragging = false;
	/// The object the pointer went down on (the one whose handler took the press).
	Ref<GameObject> pointerPress;
	/// The top-most graphic's object under the pointer.
	Ref<GameObject> pointerEnter;
	/// The camera of the canvas under the pointer; null for screen canvases.
	const Camera* camera = nullptr;
	/// The event was taken; handlers set it to stop the list search going further.
	bool used = false;
};

// Components implement the events they care about. An event goes to the nearest component
// implementing it on the object under the pointer or above it in the hierarchy.

class PointerEnterHandler
{
public:
	virtual ~PointerEnterHandler() = default;
	virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class PointerExitHandler
{
public:
	virtual ~PointerExitHandler() = default;
	virtual void OnPointerExit(PointerEventData& event) = 0;
};

class PointerDownHandler
{
public:
	virtual ~PointerDownHandler() = default;
	virtual void OnPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler
{
public:
	virtual ~PointerUpHandler() = default;
	virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Down and up on the same object, without a drag taken by another object in between.
class PointerClickHandler
{
public:
	virtual ~PointerClickHandler() = default;
	virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// A drag: the pointer moved past the threshold while held.
class DragHandler
{
public:
	virtual ~DragHandler() = default;
	virtual void OnBeginDrag(PointerEventData& event) = 0;
	virtual void OnDrag(PointerEventData& event) = 0;
	virtual void OnEndDrag(PointerEventData& event) = 0;
};

class ScrollHandler
{
public:
	virtual ~ScrollHandler() = default;
	virtual void OnScroll(PointerEventData& event) = 0;
};

/// The selected object changed away from this one (input fields stop editing).
class DeselectHandler
{
public:
	virtual ~DeselectHandler() = default;
	virtual void OnDeselect() = 0;
};

} // namespace Engine
