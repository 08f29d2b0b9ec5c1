/*
 * Supplies the pieces the popup templates are built from: a framed window, a reward card and the
 * registration of a finished builder. The window comes back as a Frame, with nothing listening to
 * its close button yet, so the calling builder fills it and connects the button. The reward card
 * arrives with its click already connected, its name and amount still blank.
 */
#include "Korvo/Template/Popups/ExampleUITemplateBuilder.h"

#include <algorithm>

#include "Korvo/Template/Rewards/ExampleUIRewardPopupParam.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

using Engine::Color;
using Engine::UIBuilder;

namespace Korvo::UI
{

const Color ExampleUITemplateBuilder::kWindow{0.13f, 0.15f, 0.24f, 1.0f};
const Color ExampleUITemplateBuilder::kCard{0.2f, 0.23f, 0.35f, 1.0f};
const Color ExampleUITemplateBuilder::kMuted{0.66f, 0.7f, 0.82f, 1.0f};
const Color ExampleUITemplateBuilder::kConfirm{0.26f, 0.66f, 0.36f, 1.0f};

ExampleUITemplateBuilder::Frame ExampleUITemplateBuilder::Window(const std::string& name, Engine::Transform* parent,
                                                                 Engine::Vector2 size, const std::string& title)
{
	Frame frame;
	// The dimmed backdrop takes raycasts, so a tap beside the window stops here and does not reach
	// the interface behind the popup.
	Engine::Image* backdrop = UIBuilder::Panel(name, parent, UIBuilder::Stretch(), {0.0f, 0.0f, 0.0f, 0.62f});
	backdrop->raycastTarget = true;
	frame.root = static_cast<Engine::RectTransform*>(backdrop->GetTransform());
	Engine::Image* window = UIBuilder::Panel("Window", frame.root, UIBuilder::At({0.0f, 0.0f}, size), kWindow, "Panel");
	window->raycastTarget = true;
	frame.window = static_cast<Engine::RectTransform*>(window->GetTransform());
	UIBuilder::Label("Title", frame.window, UIBuilder::At({0.5f, 1.0f}, {0.0f, -90.0f}, {size.x - 240.0f, 110.0f}),
	                 title, 66.0f, Color::White());
	frame.closeButton =
	    UIBuilder::Button("Close", frame.window, UIBuilder::At({1.0f, 1.0f}, {-85.0f, -85.0f}, {110.0f, 110.0f}), "X",
	                      56.0f, {0.78f, 0.3f, 0.3f, 1.0f});
	return frame;
}

ExampleUIRewardElement* ExampleUITemplateBuilder::RewardElement(const std::string& name, Engine::Transform* parent,
                                                                const Place& place)
{
	Engine::Image* card = UIBuilder::Panel(name, parent, place, kCard, "Panel");
	card->raycastTarget = true;
	Engine::Transform* root = card->GetTransform();
	auto* element = root->GetGameObject()->AddComponent<ExampleUIRewardElement>();
	// Badge above name above amount, in shares of the height, so any size reads.
	const float width = place.size.x;
	const float height = place.size.y;
	// A 300 x 400 card gets an icon of min(150, 168) = 150, a name size of 48 capped to 38 and an
	// amount size of 60 capped to 46. The figures come from place.size, so a zero size would leave
	// no icon.
	const float side = std::min(width * 0.5f, height * 0.42f);
	const float nameSize = std::clamp(height * 0.12f, 26.0f, 38.0f);
	const float amountSize = std::clamp(height * 0.15f, 30.0f, 46.0f);
	element->imageIcon = UIBuilder::Panel(
	    "Icon", root, UIBuilder::At({0.5f, 0.0f}, {0.0f, height * 0.68f}, {side, side}), Color::White(), "Circle");
	element->textName = UIBuilder::Label(
	    "Name", root, UIBuilder::At({0.5f, 0.0f}, {0.0f, height * 0.3f}, {width - 16.0f, nameSize * 1.3f}), "",
	    nameSize, kMuted, Engine::TextAnchor::MiddleCenter, Engine::Font::Style::Regular);
	element->textAmount = UIBuilder::Label(
	    "Amount", root, UIBuilder::At({0.5f, 0.0f}, {0.0f, height * 0.12f}, {width - 16.0f, amountSize * 1.3f}), "",
	    amountSize, Color::White());
	auto* button = root->GetGameObject()->AddComponent<Engine::Button>();
	// The listener holds a Ref and checks it at click time, so a click that finds no element does
	// nothing.
	Engine::Ref<ExampleUIRewardElement> target = element;
	button->onClick.AddListener(
	    [target]
	    {
		    if (ExampleUIRewardElement* clicked = target.Get())
			    clicked->OnClick();
	    });
	return element;
}

void ExampleUITemplateBuilder::Register(const char* templateName, Engine::GameObject* (*build)(Engine::Transform*))
{
	// The folder is a member of a class template, so some record type must be named to reach it. A
	// record that declares its own kTemplatePath is not covered by this prefix.
	Engine::Templates::RegisterBuilder(
	    std::string(ExampleUIPopupParam<ExampleUIRewardPopupParam>::kTemplatePath) + templateName, build);
}

} // namespace Korvo::UI
