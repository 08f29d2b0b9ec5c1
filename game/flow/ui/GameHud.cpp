/*
 * Builds the HUD's rectangles, labels and bars under the canvas and stores the created pieces in
 * the public fields of the widget components. The level, boss and goal rows share the Gauge
 * template, which relies on its widget type having expGauge and level fields. Once the rows exist,
 * their objects are handed to UIManager, which then decides what is visible.
 */
#include "game/flow/ui/GameHud.h"

#include "engine/GameObject.h"
#include "game/combat/scene/UIManager.h"
#include "game/flow/ui/UIBossHp.h"
#include "game/flow/ui/UIBuilder.h"
#include "game/flow/ui/UIGoal.h"
#include "game/flow/ui/UILeaderboardElement.h"
#include "game/flow/ui/UILevel.h"
#include "game/flow/ui/UIRoom.h"

using Engine::Color;
using Engine::Transform;

namespace
{
const Color kTrack{0.06f, 0.07f, 0.12f, 0.85f};
const Color kMuted{0.75f, 0.78f, 0.88f, 1.0f};
constexpr Engine::Vector2 kTop{0.5f, 1.0f};

// Offsets are taken from the middle of the canvas's top edge, so x 0 is centred and a negative y
// goes down.
UIBuilder::Place Top(float x, float y, float width, float height)
{
	return UIBuilder::At(kTop, {x, y}, {width, height});
}

/// A caption, then a bar with a number on its right end, in a row `width` wide; the widget's
/// bar is the fill and its text the number, or the caption itself with `valueInCaption`.
template <typename Widget>
Widget* Gauge(const char* name, Transform* parent, Engine::Vector2 at, float width, const char* caption, Color fill,
              bool valueInCaption = false)
{
	constexpr float kCaptionWidth = 190.0f;
	Transform* root = UIBuilder::Rect(name, parent, Top(at.x, at.y, width, 80.0f));
	auto* widget = root->GetGameObject()->AddComponent<Widget>();
	Engine::Text* label =
	    UIBuilder::Label("Caption", root, UIBuilder::At({(kCaptionWidth - width) * 0.5f, 0.0f}, {kCaptionWidth, 70.0f}),
	                     caption, 46.0f, Color::White(), Engine::TextAnchor::MiddleLeft);
	// The caption takes the left end and the bar the rest, with a gap of 10. For a width of 980
	// the caption covers -490 to -300 around the row's centre, and the bar, 780 wide at x 100,
	// covers -290 to 490.
	const float barWidth = width - kCaptionWidth - 10.0f;
	const float barX = (width - barWidth) * 0.5f;
	widget->expGauge = UIBuilder::Bar("Bar", root, UIBuilder::At({barX, 0.0f}, {barWidth, 40.0f}), fill, kTrack);
	// With valueInCaption the caption text itself is the field the widget writes to, so no second
	// label is made. Otherwise the number lies over the bar, 24 narrower than it, which leaves 12
	// free at the right end.
	widget->level = valueInCaption
	                    ? label
	                    : UIBuilder::Label("Value", root, UIBuilder::At({barX, 0.0f}, {barWidth - 24.0f, 40.0f}), "",
	                                       32.0f, Color::White(), Engine::TextAnchor::MiddleRight);
	return widget;
}
} // namespace

void GameHud::Build(Transform* canvas)
{
	// The two anchors span the full canvas width, so the backing stretches with it while its
	// height stays fixed. It is built first, before the widgets it lies behind.
	UIBuilder::Panel("HudBack", canvas,
	                 UIBuilder::Place{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, kHeight}, {0.5f, 1.0f}},
	                 {0.03f, 0.03f, 0.07f, 0.55f});
	auto* level = Gauge<UILevel>("UILevel", canvas, {0.0f, -70.0f}, 980.0f, "LV.1", {0.36f, 0.62f, 1.0f, 1.0f}, true);
	// Takes the same place and size as the level row, so the two would overlap if both were
	// active.
	auto* boss = Gauge<UIBossHp>("UIBossHp", canvas, {0.0f, -70.0f}, 980.0f, "BOSS", {0.9f, 0.22f, 0.2f, 1.0f});

	Transform* room = UIBuilder::Rect("UIRoom", canvas, Top(0.0f, -160.0f, 1000.0f, 70.0f));
	auto* place = room->GetGameObject()->AddComponent<UIRoom>();
	place->chapterNumber = UIBuilder::Label("Chapter", room, UIBuilder::At({-250.0f, 0.0f}, {500.0f, 70.0f}),
	                                        "CHAPTER 1", 44.0f, kMuted, Engine::TextAnchor::MiddleLeft);
	UIBuilder::Label("RoomCaption", room, UIBuilder::At({230.0f, 0.0f}, {200.0f, 70.0f}), "ROOM", 36.0f, kMuted,
	                 Engine::TextAnchor::MiddleRight, Engine::Font::Style::Regular);
	place->roomName = UIBuilder::Label("Room", room, UIBuilder::At({420.0f, 0.0f}, {160.0f, 70.0f}), "-", 44.0f,
	                                   Color::White(), Engine::TextAnchor::MiddleRight);

	// This row covers x -490 to 90 and the kills row 110 to 490, so together they keep the outer
	// edges of the 980 wide rows above.
	auto* goal = Gauge<UIGoal>("UIGoal", canvas, {-200.0f, -240.0f}, 580.0f, "GOAL", {1.0f, 0.74f, 0.22f, 1.0f});
	Transform* kills = UIBuilder::Rect("UIKills", canvas, Top(300.0f, -240.0f, 380.0f, 70.0f));
	auto* board = kills->GetGameObject()->AddComponent<UILeaderboardElement>();
	UIBuilder::Label("Caption", kills, UIBuilder::At({-40.0f, 0.0f}, {200.0f, 70.0f}), "KILLS", 36.0f, kMuted,
	                 Engine::TextAnchor::MiddleRight, Engine::Font::Style::Regular);
	board->killCount = UIBuilder::Label("Count", kills, UIBuilder::At({120.0f, 0.0f}, {130.0f, 70.0f}), "0", 44.0f,
	                                    Color::White(), Engine::TextAnchor::MiddleRight);

	if (UIManager* ui = UIManager::Instance())
	{
		ui->uiLevel = level->GetGameObject();
		ui->uiBossHp = boss->GetGameObject();
		ui->uiGoal = goal->GetGameObject();
		// Must follow the assignments above, as it works on the objects just handed over.
		ui->UpdateHealthBar();
	}
	else
		boss->GetGameObject()->SetActive(false);
}
