/*
 * Casts the pointer through the canvases once an update and turns the result into enter, exit,
 * down, up, click, drag and scroll calls. Update refreshes the shared event data first, then runs
 * hover, press, drag, release and scroll in that order, so a handler sees the position and camera
 * of the current frame. What is hovered, pressed, dragged or selected is held in Refs between
 * frames and tested before use, since handlers may destroy objects. EndPress is the one place
 * where the state of a press is cleared.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DevPanels.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRenderer.h"

namespace Engine
{

namespace
{
// An element without a clip accepts every point. Clips have their origin at the top left while the
// pointer's y grows upwards, so y is flipped first: on a screen 1080 high, a pointer at y 1000 is
// tested as 80.
bool ClipContains(const std::optional<ClipRect>& clip, Vector2 screen)
{
	if (!clip)
		return true;
	const float y = static_cast<float>(Screen::Height()) - screen.y;
	return screen.x >= clip->x && screen.x <= clip->x + clip->width && y >= clip->y && y <= clip->y + clip->height;
}

/// Appends the raycast targets under the point, top-most first; with `firstOnly`, stops at the
/// first one. `entries` is scratch.
void HitsIn(const std::vector<Canvas*>& canvases, Vector2 screen, std::vector<EventSystem::RaycastResult>& out,
            bool firstOnly, std::vector<UIRenderer::Entry>& entries)
{
	// Canvases and the entries within them are listed in drawing order, bottom first, so both are
	// walked backwards to meet the top-most target first.
	for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
	{
		const Camera* camera = (*canvas)->EventCamera();
		// Without a camera a screen point cannot be mapped onto a canvas standing in the world, so
		// the canvas is passed over.
		if ((*canvas)->renderMode == Canvas::RenderMode::WorldSpace && !camera)
			continue;
		entries.clear();
		UIRenderer::Collect(**canvas, entries);
		for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
		{
			const RectTransform* rect = entry->graphic->GetRectTransform();
			if (!entry->raycastable || !rect || !ClipContains(entry->clip, screen))
				continue;
			const auto local = rect->ScreenToLocal(screen, camera);
			// The point may have no position in the element's space, or lie outside its shape; in
			// both cases the search goes on to what is drawn below.
			if (!local || !entry->graphic->HitTest(*local))
				continue;
			out.push_back({entry->graphic, entry->graphic->GetGameObject(), *canvas, camera});
			if (firstOnly)
				return;
		}
	}
}
} // namespace

EventSystem& EventSystem::Instance()
{
	// Created on first use and never deleted, so the pointer that the constructor hands to
	// Application stays valid until the process ends.
	static EventSystem* system = new EventSystem();
	return *system;
}

EventSystem::EventSystem()
{
	Application::Instance().AddSystem(this);
}

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(Vector2 screen) const
{
	return Raycast(screen, false);
}

std::vector<Canvas*> EventSystem::FitScreenCanvases()
{
	// Fitting comes before any hit test because the rectangles tested depend on the canvas size.
	std::vector<Canvas*> canvases = UIRenderer::ScreenCanvases();
	for (Canvas* canvas : canvases)
		canvas->FitToScreen();
	return canvases;
}

std::vector<EventSystem::RaycastResult> EventSystem::Raycast(Vector2 screen, bool firstOnly) const
{
	std::vector<RaycastResult> hits;
	HitsIn(FitScreenCanvases(), screen, hits, firstOnly, m_entries);
	// Screen canvases lie above world ones: a single-hit cast looks at the world only when the
	// screen gave nothing, while a full cast appends the world hits after the screen hits.
	if (!firstOnly || hits.empty())
		HitsIn(UIRenderer::WorldCanvases(), screen, hits, firstOnly, m_entries);
	return hits;
}

void EventSystem::SetSelected(GameObject* object)
{
	if (m_selected.Get() == object)
		return;
	GameObject* previous = m_selected.Get();
	// Stored before the handlers run, so an OnDeselect that asks for CurrentSelected gets the new
	// object. A null previous object is ignored by Execute.
	m_selected = object;
	Execute<DeselectHandler>(previous, [](DeselectHandler& handler) { handler.OnDeselect(); });
}

void EventSystem::UpdateHover(GameObject* over)
{
	if (m_hover.Get() == over)
		return;
	// Objects are compared before their handlers are looked up, so moving between two children of
	// one widget sends that widget an exit followed by an enter.
	GameObject* previous = m_hover.Get();
	m_hover = over;
	m_data.pointerEnter = over;
	Execute<PointerExitHandler>(FindHandlerObject<PointerExitHandler>(previous),
	                            [this](PointerExitHandler& handler) { handler.OnPointerExit(m_data); });
	Execute<PointerEnterHandler>(FindHandlerObject<PointerEnterHandler>(over),
	                             [this](PointerEnterHandler& handler) { handler.OnPointerEnter(m_data); });
}

void EventSystem::Press(GameObject* over)
{
	m_pressing = true;
	m_pressCamera = const_cast<Camera*>(m_data.camera);
	m_dragging = false;
	m_eligibleForClick = true;
	m_data.pressPosition = m_data.position;
	m_data.delta = {};
	m_data.dragging = false;
	GameObject* down = FindHandlerObject<PointerDownHandler>(over);
	Execute<PointerDownHandler>(down, [this](PointerDownHandler& handler) { handler.OnPointerDown(m_data); });
	// Looked up after OnPointerDown has run, so a click handler which that call disabled is not
	// picked.
	m_click = FindHandlerObject<PointerClickHandler>(over);
	// With no down handler, the click handler's object stands in as the pressed one, and so
	// receives the matching OnPointerUp.
	m_press = down ? down : m_click.Get();
	m_data.pointerPress = m_press;
	m_drag = FindHandlerObject<DragHandler>(over);
	// Pressing where no Selectable is found passes null, which clears the selection.
	SetSelected(FindHandlerObject<Selectable>(over));
}

void EventSystem::Drag()
{
	// Measured from where the press began, not from the last frame: with a threshold of 10, an
	// offset of (6, 8) is exactly 10 and counts. Returning to the start does not make the press a
	// click again.
	const bool wandered = (m_data.position - m_data.pressPosition).Magnitude() >= dragThreshold;
	// A press that moves off its start is a thumb steering or swiping, not a tap: it clicks
	// nothing it ends on, even with nothing there to drag.
	if (wandered)
		m_eligibleForClick = false;
	if (!m_drag)
		return;
	if (!m_dragging && wandered)
	{
		m_dragging = true;
		m_data.dragging = true;
		Execute<DragHandler>(m_drag.Get(), [this](DragHandler& handler) { handler.OnBeginDrag(m_data); });
		// A drag taken by something else (a list under a button) is not a click.
		if (m_drag.Get() != m_press.Get())
		{
			Execute<PointerUpHandler>(m_press.Get(),
			                          [this](PointerUpHandler& handler) { handler.OnPointerUp(m_data); });
			// The pressed object has just had its OnPointerUp; forgetting it keeps Release from
			// sending a second one.
			m_press.Reset();
			m_eligibleForClick = false;
		}
	}
	if (m_dragging && m_data.delta != Vector2{})
		Execute<DragHandler>(m_drag.Get(), [this](DragHandler& handler) { handler.OnDrag(m_data); });
}

void EventSystem::Release(GameObject* over)
{
	// The order is up, click, end of drag, and EndPress comes last because the calls before it
	// read the Refs it clears.
	Execute<PointerUpHandler>(m_press.Get(), [this](PointerUpHandler& handler) { handler.OnPointerUp(m_data); });
	if (m_eligibleForClick && m_click && FindHandlerObject<PointerClickHandler>(over) == m_click.Get())
		Execute<PointerClickHandler>(m_click.Get(),
		                             [this](PointerClickHandler& handler) { handler.OnPointerClick(m_data); });
	if (m_dragging)
		Execute<DragHandler>(m_drag.Get(), [this](DragHandler& handler) { handler.OnEndDrag(m_data); });
	EndPress();
}

void EventSystem::EndPress()
{
	m_pressing = m_dragging = m_eligibleForClick = false;
	m_data.dragging = false;
	m_press.Reset();
	m_click.Reset();
	m_drag.Reset();
	m_data.pointerPress.Reset();
	m_pressCamera.Reset();
}

void EventSystem::Update()
{
	const Vector2 position = Input::PointerPosition();
	m_data.delta = position - m_lastPosition;
	m_data.position = position;
	m_lastPosition = position;
	const Vector2 wheel = Input::MouseScrollDelta();
	// Only a press, a release and a turn of the wheel need to know at once what is under the
	// pointer; hover (what a held pointer drags over, or a resting one lies on) can follow a frame
	// late, so the cast through every canvas is skipped every other frame between them.
	const bool hoverOnly = !Input::PointerDown() && !Input::PointerUp() && wheel == Vector2{};
	// True only when the previous frame did cast, so quiet frames alternate between skipping and
	// casting.
	m_castSkipped = hoverOnly && !m_castSkipped;
	// A skipped frame reuses the last hovered object, which UpdateHover then sees as unchanged.
	GameObject* over = m_castSkipped ? m_hover.Get() : nullptr;
	if (m_castSkipped)
		FitScreenCanvases(); // what is laid out on them follows the screen each frame all the same
	else
	{
		m_hoverCamera.Reset();
		if (!DevPanels::WantsPointer())
			if (const std::vector<RaycastResult> hits = Raycast(position, true); !hits.empty())
			{
				over = hits.front().gameObject;
				m_hoverCamera = const_cast<Camera*>(hits.front().camera);
			}
	}
	m_data.camera = m_hoverCamera.Get();
	// While a press lasts, its own camera replaces the hovered one, so a drag that crosses onto
	// another canvas keeps its coordinates consistent.
	if (m_pressing)
		m_data.camera = m_pressCamera.Get();
	UpdateHover(over);
	if (Input::PointerDown() && !m_pressing && !DevPanels::WantsPointer())
		Press(over);
	if (m_pressing)
		Drag();
	// A press also ends when the pointer is no longer held, even if no release was reported. A
	// press and release within one frame are both handled in this same update.
	if (m_pressing && (Input::PointerUp() || !Input::PointerHeld()))
		Release(over);
	if (wheel != Vector2{})
	{
		m_data.scrollDelta = wheel;
		Execute<ScrollHandler>(FindHandlerObject<ScrollHandler>(over),
		                       [this](ScrollHandler& handler) { handler.OnScroll(m_data); });
	}
}

void EventSystem::Reset()
{
	// Everything is dropped silently: no up, exit, end-drag or deselect handler is called.
	EndPress();
	m_hover.Reset();
	m_hoverCamera.Reset();
	m_castSkipped = false;
	m_selected.Reset();
	m_data = {};
	m_lastPosition = {};
}

} // namespace Engine
