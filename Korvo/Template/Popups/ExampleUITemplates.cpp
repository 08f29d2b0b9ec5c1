/*
 * Builds the object trees of the reward, attendance and battle-pass popups in code, along with the
 * cell of the battle-pass list. Each popup builder makes a window frame, puts the view on the
 * frame's root, then creates the widgets and stores them in the view's fields, so the view has to
 * exist before the widgets are assigned. Texts that depend on data start empty and are reached
 * later through those fields. Registration hands over function pointers under the template names,
 * not finished trees.
 */
#include "Korvo/Template/Popups/ExampleUITemplates.h"

#include <string>

#include "Korvo/Template/Attendance/ExampleUIAttendanceElement.h"
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupView.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupView.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassRewardElement.h"
#include "Korvo/Template/Popups/ExampleUIPopupParam.h"
#include "Korvo/Template/Popups/ExampleUITemplateBuilder.h"
#include "Korvo/Template/Rewards/ExampleUIRewardMultiPopupView.h"
#include "Korvo/Template/Rewards/ExampleUIRewardSinglePopupView.h"
#include "engine/GameObject.h"

using Engine::Color;
using Engine::Transform;
using Engine::UIBuilder;

namespace Korvo::UI
{
namespace
{
using Build = ExampleUITemplateBuilder;

/// A wide button at the bottom of the window that closes the popup as the close button does.
template <typename V> void AddOkButton(const Build::Frame& frame, V* view, const std::string& caption)
{
	// The anchor is the middle of the window's bottom edge, so the button keeps its offset of 130
	// in windows of different heights: 1000 for one reward, 1200 for several.
	Engine::Button* ok =
	    UIBuilder::Button("Confirm", frame.window, UIBuilder::At({0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 150.0f}),
	                      caption, 60.0f, Build::kConfirm);
	// The click closes the popup and grants nothing itself: the reward record grants its list on
	// exit, so this button and the corner button claim alike.
	Build::Bind(ok, view, &V::OnCloseClick);
}

Engine::GameObject* BuildRewardSingle(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIRewardPopupModel::kSingleTemplate, parent, {900.0f, 1000.0f}, "REWARD");
	auto* view = Build::AddView<ExampleUIRewardSinglePopupView>(frame);
	// The view's refresh fills this element and skips it when the reference is empty, so without
	// this assignment the popup would open with no reward shown.
	view->rewardElement = Build::RewardElement("Reward", frame.window, UIBuilder::At({0.0f, 60.0f}, {420.0f, 480.0f}));
	AddOkButton(frame, view, "CLAIM");
	return frame.root->GetGameObject();
}

Engine::GameObject* BuildRewardMulti(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIRewardPopupModel::kMultiTemplate, parent, {980.0f, 1200.0f}, "REWARDS");
	auto* view = Build::AddView<ExampleUIRewardMultiPopupView>(frame);
	// Three on the first row, two below, filled in order.
	const Engine::Vector2 places[] = {
	    {-300.0f, 220.0f}, {0.0f, 220.0f}, {300.0f, 220.0f}, {-150.0f, -160.0f}, {150.0f, -160.0f}};
	// Order matters, because the view shows reward i in element i and hides the elements left
	// over. Two rewards fill the first two places of the top row; a sixth has no widget, though
	// the record still grants the whole list.
	for (size_t i = 0; i < std::size(places); ++i)
		view->rewardElements.emplace_back(Build::RewardElement("Reward_" + std::to_string(i + 1), frame.window,
		                                                       UIBuilder::At(places[i], {270.0f, 340.0f})));
	AddOkButton(frame, view, "CLAIM ALL");
	return frame.root->GetGameObject();
}

// Inner sizes are derived from place.size, which must therefore be the cell's full size and larger
// than 30 x 90. That lets one function build both the narrow cells and the wide last one. The
// index counts from 0 and the object name from 1, so index 6 becomes "Day_7".
ExampleUIAttendanceElement* AttendanceCell(Transform* parent, int index, const UIBuilder::Place& place)
{
	Engine::Image* back = UIBuilder::Panel("Day_" + std::to_string(index + 1), parent, place, Build::kCard, "Panel");
	Transform* cell = back->GetTransform();
	auto* element = cell->GetGameObject()->AddComponent<ExampleUIAttendanceElement>();
	// The low alpha of 0.35 lets the card show through the highlight, which stretches over the
	// whole cell.
	Engine::Image* today = UIBuilder::Panel("Today", cell, UIBuilder::Stretch(), {1.0f, 0.82f, 0.3f, 0.35f}, "Panel");
	element->goToday = today->GetGameObject();
	element->textDay = UIBuilder::Label("Day", cell, UIBuilder::At({0.5f, 1.0f}, {0.0f, -40.0f}, {place.size.x, 60.0f}),
	                                    "", 40.0f, Color::White());
	// A 280 x 380 cell gives a reward of 250 x 290 placed 150 above the bottom edge, which leaves
	// the top strip to the day label.
	element->rewardElement = Build::RewardElement("Reward", cell,
	                                              UIBuilder::At({0.5f, 0.0f}, {0.0f, (place.size.y - 80.0f) * 0.5f},
	                                                            {place.size.x - 30.0f, place.size.y - 90.0f}));
	// Shade, check and caption share one parent, so the element can switch the whole claimed mark
	// through a single object. It is created after the reward because it lies over it.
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
	auto* view = Build::AddView<ExampleUIAttendancePopupView>(frame);
	UIBuilder::Label("Help", frame.window, UIBuilder::At({0.5f, 1.0f}, {0.0f, -185.0f}, {900.0f, 60.0f}),
	                 "Come back every day to claim its reward", 38.0f, Build::kMuted, Engine::TextAnchor::MiddleCenter,
	                 Engine::Font::Style::Regular);
	// Six days in two rows of three, the seventh wide below them.
	constexpr float kColumns[] = {-300.0f, 0.0f, 300.0f};
	// The remainder picks the column and the integer division the row: i = 4 gives x = 0 and y =
	// 300 - 400 = -100. Steps of 300 and 400 leave gaps of 20 around cells of 280 x 380.
	for (int i = 0; i < 6; ++i)
		view->elementList.emplace_back(AttendanceCell(
		    frame.window, i,
		    UIBuilder::At({kColumns[i % 3], 300.0f - 400.0f * static_cast<float>(i / 3)}, {280.0f, 380.0f})));
	// The width matches the three columns above with their gaps, 3 * 280 + 2 * 20 = 880, and -500
	// continues the row step of 400. Adding it last keeps the list position equal to the day
	// index.
	view->elementList.emplace_back(AttendanceCell(frame.window, 6, UIBuilder::At({0.0f, -500.0f}, {880.0f, 380.0f})));
	return frame.root->GetGameObject();
}

// One constant names the cell's object, its registration and the path given to the popup's view,
// so a rename reaches all three.
constexpr const char* kBattlePassCell = "TemplateUIBattlePassRewardElement";

/// A claimed mark over a reward of a battle-pass cell.
Engine::GameObject* DoneMark(Transform* parent, const UIBuilder::Place& place)
{
	// The caller passes the reward's own place, so the mark covers that reward and leaves its
	// neighbour visible.
	Transform* done = UIBuilder::Rect("Done", parent, place);
	UIBuilder::Panel("Shade", done, UIBuilder::Stretch(), {0.04f, 0.05f, 0.1f, 0.8f}, "Panel");
	UIBuilder::Panel("Check", done, UIBuilder::At({0.0f, 0.0f}, {110.0f, 110.0f}), Build::kConfirm, "Checkmark");
	return done->GetGameObject();
}

// Unlike the popups, a cell has no window frame or view: its root stretches over the given parent,
// and the element on that root holds the references.
Engine::GameObject* BuildBattlePassCell(Transform* parent)
{
	auto* cell = UIBuilder::Rect(kBattlePassCell, parent, UIBuilder::Stretch());
	auto* element = cell->GetGameObject()->AddComponent<ExampleUIBattlePassRewardElement>();
	// The negative size on a stretched rect makes the card 16 smaller than the cell, 8 on each
	// side, which separates neighbouring cells.
	UIBuilder::Panel("Back", cell, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-16.0f, -16.0f}, {0.5f, 0.5f}},
	                 Build::kCard, "Panel");
	UIBuilder::Panel("TierBack", cell, UIBuilder::At({0.0f, 0.5f}, {95.0f, 0.0f}, {120.0f, 120.0f}),
	                 {0.35f, 0.4f, 0.6f, 1.0f}, "Circle");
	element->textNum = UIBuilder::Label("Tier", cell, UIBuilder::At({0.0f, 0.5f}, {95.0f, 0.0f}, {120.0f, 90.0f}), "",
	                                    54.0f, Color::White());
	const Engine::Vector2 rewardSize{300.0f, 210.0f};
	// The two places are 330 apart and 300 wide, leaving 30 between them. They are kept in
	// variables because each reward and its claimed mark must use the same one.
	const UIBuilder::Place freePlace = UIBuilder::At({0.5f, 0.5f}, {-60.0f, 0.0f}, rewardSize);
	const UIBuilder::Place premiumPlace = UIBuilder::At({0.5f, 0.5f}, {270.0f, 0.0f}, rewardSize);
	element->freeRewardElement = Build::RewardElement("Free", cell, freePlace);
	element->premiumRewardElement = Build::RewardElement("Premium", cell, premiumPlace);
	element->goFreeDone = DoneMark(cell, freePlace);
	element->goPremiumDone = DoneMark(cell, premiumPlace);
	return cell->GetGameObject();
}

Engine::GameObject* BuildBattlePass(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIBattlePassPopupParam::kTemplateName, parent, {1000.0f, 1760.0f}, "BATTLE PASS");
	auto* view = Build::AddView<ExampleUIBattlePassPopupView>(frame);
	Transform* window = frame.window;
	view->textSeason =
	    UIBuilder::Label("Season", window, UIBuilder::At({0.5f, 1.0f}, {-200.0f, -190.0f}, {380.0f, 60.0f}), "", 40.0f,
	                     Build::kMuted, Engine::TextAnchor::MiddleLeft);
	view->textSeasonTime =
	    UIBuilder::Label("SeasonTime", window, UIBuilder::At({0.5f, 1.0f}, {200.0f, -190.0f}, {380.0f, 60.0f}), "",
	                     40.0f, Build::kMuted, Engine::TextAnchor::MiddleRight, Engine::Font::Style::Regular);

	Transform* bar =
	    UIBuilder::Rect("Progress", window, UIBuilder::At({0.5f, 1.0f}, {0.0f, -300.0f}, {880.0f, 120.0f}));
	auto* progress = bar->GetGameObject()->AddComponent<ExampleUIBattlePassProgress>();
	UIBuilder::Panel("TierBack", bar, UIBuilder::At({0.0f, 0.5f}, {60.0f, 0.0f}, {120.0f, 120.0f}),
	                 {1.0f, 0.78f, 0.2f, 1.0f}, "Circle");
	progress->textTier = UIBuilder::Label("Tier", bar, UIBuilder::At({0.0f, 0.5f}, {60.0f, 0.0f}, {120.0f, 90.0f}), "",
	                                      56.0f, {0.15f, 0.1f, 0.02f, 1.0f});
	progress->tmageFill = UIBuilder::Bar("Stars", bar, UIBuilder::At({0.0f, 0.5f}, {470.0f, 0.0f}, {620.0f, 56.0f}),
	                                     {1.0f, 0.78f, 0.2f, 1.0f}, {0.08f, 0.09f, 0.15f, 1.0f});
	// The label repeats the bar's place exactly so that the range text lies on the fill; move or
	// resize the two together.
	progress->textStarRange = UIBuilder::Label(
	    "StarRange", bar, UIBuilder::At({0.0f, 0.5f}, {470.0f, 0.0f}, {620.0f, 56.0f}), "", 40.0f, Color::White());
	progress->goStar = UIBuilder::Panel("Star", bar, UIBuilder::At({1.0f, 0.5f}, {-45.0f, 0.0f}, {70.0f, 70.0f}),
	                                    {1.0f, 0.78f, 0.2f, 1.0f}, "Circle")
	                       ->GetGameObject();
	view->battlePassProgress = progress;

	// The x offsets of the two headings, -60 and 270, repeat those of the free and premium rewards
	// in the cell, which keeps each heading above its column.
	UIBuilder::Label("FreeHead", window, UIBuilder::At({0.5f, 1.0f}, {-60.0f, -410.0f}, {300.0f, 60.0f}), "FREE", 40.0f,
	                 Build::kMuted);
	UIBuilder::Label("PremiumHead", window, UIBuilder::At({0.5f, 1.0f}, {270.0f, -410.0f}, {300.0f, 60.0f}), "PREMIUM",
	                 40.0f, {1.0f, 0.78f, 0.2f, 1.0f});
	// Anchor and pivot are both on the bottom edge, so the list spans 50 to 1310 of the window's
	// 1760, just under the headings anchored at 1760 - 410 = 1350.
	Transform* viewport =
	    UIBuilder::Rect("Tiers", window, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {920.0f, 1260.0f}, {0.5f, 0.0f}});
	view->scroll = viewport->GetGameObject()->AddComponent<Engine::ScrollList>();
	// The view knows its cell only by this path, so the path has to agree with the one
	// registration forms from the same name.
	view->battlePassRewardFrame = std::string(ExampleUIBattlePassPopupParam::kTemplatePath) + kBattlePassCell;
	return frame.root->GetGameObject();
}

} // namespace

void ExampleUITemplates::Register()
{
	// Both reward templates are needed, since the model chooses on entry: no reward or one takes
	// the single template, two or more the multi.
	Build::Register(ExampleUIRewardPopupModel::kSingleTemplate, BuildRewardSingle);
	Build::Register(ExampleUIRewardPopupModel::kMultiTemplate, BuildRewardMulti);
	Build::Register(ExampleUIAttendancePopupParam::kTemplateName, BuildAttendance);
	Build::Register(ExampleUIBattlePassPopupParam::kTemplateName, BuildBattlePass);
	Build::Register(kBattlePassCell, BuildBattlePassCell);
}

} // namespace Korvo::UI
