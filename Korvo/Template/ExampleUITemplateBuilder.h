#pragma once

#include <string>

#include "Korvo/Template/ExampleUIRewardElement.h"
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
	/// A reward widget of `size` at `place` (badge, name, amount), clicked as a whole.
	static ExampleUIRewardElement* RewardElement(const std::string& name, Engine::Transform* parent,
	                                             const Place& place);
};

} // namespace Korvo::UI
