/*
 * Builds the reward and attendance popups in code and registers one builder function per template.
 * Each builder takes the same path: a shared frame with window and close button, then the popup's
 * view on the frame's root, then the contents, whose elements are stored in the view's fields. The
 * root's object is returned, so the view and everything it points to belong to one tree. The view
 * has to be added before the contents, because they are written straight into it.
 */
#include "Korvo/Template/ExampleUITemplates.h"

#include <string>

#include "Korvo/Template/ExampleUIAttendanceElement.h"
#include "Korvo/Template/ExampleUIAttendancePopupView.h"
#include "Korvo/Template/ExampleUIPopupParam.h"
#include "Korvo/Template/ExampleUIRewardMultiPopupView.h"
#include "Korvo/Template/ExampleUIRewardSinglePopupView.h"
#include "Korvo/Template/ExampleUITemplateBuilder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

using Engine::Color;
using Engine::Transform;
using Engine::UIBuilder;

namespace Korvo::UI
{
namespace
{
using Build = ExampleUITemplateBuilder;

/// Puts view V on the frame's root and wires the close button to it.
template <typename V> V* AddView(const Build::Frame& frame)
{
	auto* view = frame.root->GetGameObject()->AddComponent<V>();
	// The listener holds a Ref rather than the raw pointer and asks it again at every click, so a
	// click that finds no view does nothing.
	Engine::Ref<V> target = view;
	frame.closeButton->onClick.AddListener(
	    [target]
	    {
		    if (V* clicked = target.Get())
			    clicked->OnCloseClick();
	    });
	return view;
}

/// A wide button at the bottom of the window that closes the popup as the close button does.
template <typename V> void AddOkButton(const Build::Frame& frame, V* view, const std::string& caption)
{
	// Anchored to the middle of the window's bottom edge and raised by 130, so the button keeps
	// its place at the bottom whatever the window's height, 1000 or 1200 here.
	Engine::Button* ok =
	    UIBuilder::Button("Confirm", frame.window, UIBuilder::At({0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 150.0f}),
	                      caption, 60.0f, Build::kConfirm);
	// The same guard as in AddView: the view is looked up at click time, not when the button is
	// made.
	Engine::Ref<V> target = view;
	ok->onClick.AddListener(
	    [target]
	    {
		    if (V* clicked = target.Get())
			    clicked->OnCloseClick();
	    });
}

Engine::GameObject* BuildRewardSingle(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIRewardPopupModel::kSingleTemplate, parent, {900.0f, 1000.0f}, "REWARD");
	auto* view = AddView<ExampleUIRewardSinglePopupView>(frame);
	// The view has one reward slot, and this assignment is what fills it.
	view->rewardElement = Build::RewardElement("Reward", frame.window, UIBuilder::At({0.0f, 60.0f}, {420.0f, 480.0f}));
	AddOkButton(frame, view, "CLAIM");
	return frame.root->GetGameObject();
}

Engine::GameObject* BuildRewardMulti(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIRewardPopupModel::kMultiTemplate, parent, {980.0f, 1200.0f}, "REWARDS");
	auto* view = AddView<ExampleUIRewardMultiPopupView>(frame);
	// Three on the first row, two below, filled in order.
	const Engine::Vector2 places[] = {
	    {-300.0f, 220.0f}, {0.0f, 220.0f}, {300.0f, 220.0f}, {-150.0f, -160.0f}, {150.0f, -160.0f}};
	// List order follows the places, while names count from 1: index 3 is "Reward_4" at {-150,
	// -160}, the left of the lower row. Columns are 300 apart and widgets 270 wide, which leaves a
	// gap of 30.
	for (size_t i = 0; i < std::size(places); ++i)
		view->rewardElements.emplace_back(Build::RewardElement("Reward_" + std::to_string(i + 1), frame.window,
		                                                       UIBuilder::At(places[i], {270.0f, 340.0f})));
	AddOkButton(frame, view, "CLAIM ALL");
	return frame.root->GetGameObject();
}

// Makes one day's cell and hands back its element with all five references set. The index is
// zero-based and serves only the object's name, so index 0 gives "Day_1"; the day's text starts
// empty. Sizes derive from the place, which lets the wide seventh cell share this code.
ExampleUIAttendanceElement* AttendanceCell(Transform* parent, int index, const UIBuilder::Place& place)
{
	Engine::Image* back = UIBuilder::Panel("Day_" + std::to_string(index + 1), parent, place, Build::kCard, "Panel");
	Transform* cell = back->GetTransform();
	auto* element = cell->GetGameObject()->AddComponent<ExampleUIAttendanceElement>();
	Engine::Image* today = UIBuilder::Panel("Today", cell, UIBuilder::Stretch(), {1.0f, 0.82f, 0.3f, 0.35f}, "Panel");
	element->goToday = today->GetGameObject();
	element->textDay = UIBuilder::Label("Day", cell, UIBuilder::At({0.5f, 1.0f}, {0.0f, -40.0f}, {place.size.x, 60.0f}),
	                                    "", 40.0f, Color::White());
	// A cell of 280 by 380 gets a reward of 250 by 290, raised by (380 - 80) / 2 = 150 from the
	// bottom edge. The 90 left over in height makes room for the day label, which is 60 high.
	element->rewardElement = Build::RewardElement("Reward", cell,
	                                              UIBuilder::At({0.5f, 0.0f}, {0.0f, (place.size.y - 80.0f) * 0.5f},
	                                                            {place.size.x - 30.0f, place.size.y - 90.0f}));
	// Shade, check mark and caption hang under one parent, so the single reference in goDone
	// stands for the whole claimed look.
	Transform* done = UIBuilder::Rect("Done", cell, UIBuilder::Stretch());
	UIBuilder::Panel("Shade", done, UIBuilder::Stretch(), {0.04f, 0.05f, 0.1f, 0.88f}, "Panel");
	UIBuilder::Panel("Check", done, UIBuilder::At({0.0f, 30.0f}, {120.0f, 120.0f}), Build::kConfirm, "Checkmark");
	UIBuilder::Label("Claimed", done, UIBuilder::At({0.0f, -70.0f}, {place.size.x, 60.0f}), "CLAIMED", 38.0f,
	                 Build::kMuted);
	element->goDone = done->GetGameObject();
	return element;
}

Engine::GameObject* BuildAttendance(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIAttendancePopupParam::kTemplateName, parent, {1000.0f, 1560.0f}, "ATTENDANCE");
	auto* view = AddView<ExampleUIAttendancePopupView>(frame);
	UIBuilder::Label("Help", frame.window, UIBuilder::At({0.5f, 1.0f}, {0.0f, -185.0f}, {900.0f, 60.0f}),
	                 "Come back every day to claim its reward", 38.0f, Build::kMuted, Engine::TextAnchor::MiddleCenter,
	                 Engine::Font::Style::Regular);
	// Six days in two rows of three, the seventh wide below them.
	constexpr float kColumns[] = {-300.0f, 0.0f, 300.0f};
	// The remainder picks the column and the quotient the row: i = 4 gives column 1 and row 1,
	// hence {0, -100}. A cell's position in elementList is its zero-based day.
	for (int i = 0; i < 6; ++i)
		view->elementList.emplace_back(AttendanceCell(
		    frame.window, i,
		    UIBuilder::At({kColumns[i % 3], 300.0f - 400.0f * static_cast<float>(i / 3)}, {280.0f, 380.0f})));
	// Another 400 down, like the rows above. Its width of 880 reaches from -440 to 440, the outer
	// edges of the three columns (300 + 140).
	view->elementList.emplace_back(AttendanceCell(frame.window, 6, UIBuilder::At({0.0f, -500.0f}, {880.0f, 380.0f})));
	return frame.root->GetGameObject();
}

void RegisterBuilder(const char* templateName, Engine::GameObject* (*build)(Transform*))
{
	// The key is the shared template path followed by the name. The path is read from the reward
	// popup's parameter class, yet it prefixes the attendance template as well.
	Engine::Templates::RegisterBuilder(
	    std::string(ExampleUIPopupParam<ExampleUIRewardPopupParam>::kTemplatePath) + templateName, build);
}
} // namespace

// A further popup built in code needs its own builder function above and a line here.
void ExampleUITemplates::Register()
{
	RegisterBuilder(ExampleUIRewardPopupModel::kSingleTemplate, BuildRewardSingle);
	RegisterBuilder(ExampleUIRewardPopupModel::kMultiTemplate, BuildRewardMulti);
	RegisterBuilder(ExampleUIAttendancePopupParam::kTemplateName, BuildAttendance);
}

} // namespace Korvo::UI
