#pragma once

#include <vector>

#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRenderer.h"

namespace Engine
{

class Camera;
class Canvas;
class Graphic;

/// Sends the pointer to the UI once per frame, after the update hooks: the top-most raycast
/// target under the pointer (screen canvases above world ones, later siblings above earlier)
/// gets the events, each going to the nearest object at or above it that handles it, where
/// every component handling it hears it. A graphic under a group that does not block raycasts
/// is passed through; a widget that is not interactable still catches the pointer but ignores
/// it, as players expect of a greyed-out button. A click is a press that starts and ends on the
/// same object without moving `dragThreshold` pixels.
class EventSystem final : public EngineSystem
{
public:
	struct RaycastResult
	{
		Graphic* graphic = nullptr;
		GameObject* gameObject = nullptr;
		Canvas* canvas = nullptr;
		const Camera* camera = nullptr;
	};

	static EventSystem& Instance();

	/// Raycast targets under a screen point, top-most first.
	std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
	/// The pointer was over a raycast target at the last update.
	bool IsPointerOverUI() const { return static_cast<bool>(m_hover); }
	GameObject* CurrentSelected() const { return m_selected.Get(); }
	void SetSelected(GameObject* object);

	/// Pixels the pointer must move while held before a drag begins (and the press stops being a
	/// click).
	float dragThreshold = 10.0f;

	/// The nearest object from `start` upwards with an enabled component implementing Handler.
	template <typename Handler> static GameObject* FindHandlerObject(GameObject* start);
	/// Calls `action` on every enabled component of `object` implementing Handler.
	template <typename Handler, typename Action> static bool Execute(GameObject* object, Action action);

	void Update() override;
	void Reset() override;

private:
	EventSystem();
	void UpdateHover(GameObject* over);
	void Press(GameObject* over);
	void Drag();
	void Release(GameObject* over);
	void EndPress();
	std::vector<RaycastResult> Raycast(Vector2 screen, bool firstOnly) const;
	/// The root screen canvases, bottom first, each sized to the screen as it is now.
	static std::vector<Canvas*> FitScreenCanvases();

	PointerEventData m_data;
	Ref<GameObject> m_hover;
	Ref<GameObject> m_press;
	Ref<GameObject> m_click;
	Ref<GameObject> m_drag;
	Ref<GameObject> m_selected;
	Ref<Camera> m_pressCamera; // drags stay in the space of the canvas they began on
	Ref<Camera> m_hoverCamera; // the camera of the canvas the last cast found
	bool m_castSkipped = false;
	bool m_pressing = false;
	bool m_dragging = false;
	bool m_eligibleForClick = false;
	Vector2 m_lastPosition;
	/// The graphics of a canvas while casting, kept so that a cast a frame allocates nothing.
	mutable std::vector<UIRenderer::Entry> m_entries;
};

template <typename Handler> GameObject* EventSystem::FindHandlerObject(GameObject* start)
{
	for (Transform* at = start ? start->GetTransform() : nullptr; at; at = at->GetParent())
		for (const auto& component : at->GetGameObject()->Components())
			if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
				return at->GetGameObject();
	return nullptr;
}

template <typename Handler, typename Action> bool EventSystem::Execute(GameObject* object, Action action)
{
	if (!object)
		return false;
	std::vector<Ref<Component>> targets;
	for (const auto& component : object->Components())
		if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
			targets.emplace_back(component.get());
	for (const Ref<Component>& target : targets)
		if (target && target->IsActiveAndEnabled())
			action(*dynamic_cast<Handler*>(target.Get()));
	return !targets.empty();
}

} // namespace Engine
