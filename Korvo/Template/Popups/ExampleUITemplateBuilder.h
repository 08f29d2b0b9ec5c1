#pragma once

#include <functional>
#include <string>

#include "Korvo/Template/Rewards/ExampleUIRewardElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"

namespace Korvo::UI
{

/// The parts the template popups' templates share: a dimmed backdrop with a window, its title
/// and close button, and the reward widget.
class ExampleUITemplateBuilder
{
public:
	using Place = Engine::UIBuilder::Place;

	static const Engine::Color kWindow;
	static const Engine::Color kCard;
	static const Engine::Color kMuted;
	static const Engine::Color kConfirm;

	struct Frame
	{
		/// The whole-screen root of the template (the view goes on its object).
		Engine::RectTransform* root = nullptr;
		Engine::RectTransform* window = nullptr;
		Engine::Button* closeButton = nullptr;
	};

	/// A backdrop that takes every click, a window of `size` in the middle with `title` on top,
	/// and a close button in the window's corner.
	static Frame Window(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
	                    const std::string& title);
	/// Runs `handler` of the view when the button is clicked, for as long as the view lives.
	template <typename V, typename Handler> static void Bind(Engine::Button* button, V* view, Handler handler)
	{
		Engine::Ref<V> target = view;
		button->onClick.AddListener(
		    [target, handler]
		    {
			    if (V* clicked = target.Get())
				    std::invoke(handler, *clicked);
		    });
	}
	/// Puts view V on the frame's root and wires the close button to its OnCloseClick.
	template <typename V> static V* AddView(const Frame& frame)
	{
		auto* view = frame.root->GetGameObject()->template AddComponent<V>();
		Bind(frame.closeButton, view, &V::OnCloseClick);
		return view;
	}
	/// Registers `build` as the template "Prefab/Template/<templateName>".
	static void Register(const char* templateName, Engine::GameObject* (*build)(Engine::Transform*));

	/// A reward widget of `size` at `place` (badge, name, amount), clicked as a whole.
	static ExampleUIRewardElement* RewardElement(const std::string& name, Engine::Transform* parent,
	                                             const Place& place);
};

} // namespace Korvo::UI
