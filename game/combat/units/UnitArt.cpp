/*
 * Paints the combat units' pictures shape by shape into one atlas and hands them out by name. The
 * first call of Get runs Build, which passes each painter to the atlas under a name and then packs
 * it; later calls only look up. Painters keep no state and work in pixels with y upwards. Later
 * shapes cover earlier ones, so the order of calls is part of each picture: a rim, for example, is
 * a dark shape with a slightly smaller coloured one painted on top.
 */
#include "game/combat/units/UnitArt.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/SpriteAtlas.h"

using Engine::BitmapPainter;
using Engine::Color;
using Engine::Rgb;
using Engine::Rect;
using Engine::Vector2;

namespace
{
// The painters' coordinates are plain pixels on a canvas of this size and do not scale with it: a
// new value here means redrawing every body.
constexpr int kSize = 128;
// Equal to the canvas width, so a body is 128 / 128 = 1 world unit across.
constexpr float kPixelsPerUnit = 128.0f;
/// Bodies stand on this point: the middle of their feet.
constexpr Vector2 kFeetPivot{0.5f, 0.1f};

const Color kOutline = Rgb(28, 24, 36);
const Color kWhite = Rgb(250, 250, 250);

/// Two eyes looking left (the way an unmirrored unit faces).
void Eyes(BitmapPainter& p, Vector2 left, Vector2 right, float radius, Color pupil = kOutline)
{
	for (Vector2 eye : {left, right})
	{
		p.FillCircle(eye, radius, kWhite);
		// The pupil reaches 0.35 + 0.55 = 0.9 radii to the left, so it stays inside the white:
		// with a radius of 9 it ends at 8.1.
		p.FillCircle({eye.x - radius * 0.35f, eye.y}, radius * 0.55f, pupil);
	}
}

void Hero(BitmapPainter& p)
{
	const Color blue = Rgb(52, 120, 232), dark = Rgb(30, 70, 160), light = Rgb(130, 185, 255);
	p.FillEllipse({46, 12}, {14, 7}, dark);
	p.FillEllipse({82, 12}, {14, 7}, dark);
	// Rectangles are x, y, width, height and corner radius. The blue one below is inset by 4 on
	// every side (28 = 24 + 4, 72 = 80 - 8) and its corner radius drops by 4 too, which keeps the
	// rim even.
	p.FillRect({24, 14, 80, 88}, kOutline, 34);
	p.FillRect({28, 18, 72, 80}, blue, 30);
	p.FillEllipse({64, 40}, {22, 16}, light);
	// A cap with a visor over the eyes.
	p.FillRect({26, 84, 76, 20}, dark, 10);
	// The visor starts at x = 18, beyond the body's edge at 24, on the side the hero faces.
	p.FillRect({18, 84, 30, 8}, dark, 4);
	Eyes(p, {52, 70}, {76, 70}, 9);
}

void Gun(BitmapPainter& p)
{
	const Color steel = Rgb(70, 76, 90), light = Rgb(150, 160, 175), grip = Rgb(120, 75, 40);
	p.FillRect({12, 2, 22, 30}, kOutline, 6);
	p.FillRect({15, 4, 16, 26}, grip, 5);
	// Little room is left on this low canvas: the outline ends at y = 22 + 24 = 46 of 48, the
	// barrel's at x = 88 + 36 = 124 of 128.
	p.FillRect({6, 22, 90, 24}, kOutline, 7);
	p.FillRect({9, 25, 84, 18}, steel, 6);
	p.FillRect({88, 28, 36, 12}, kOutline, 3);
	p.FillRect({90, 30, 32, 8}, steel, 2);
	p.FillRect({14, 37, 66, 4}, light, 2);
}

void Slime(BitmapPainter& p)
{
	const Color green = Rgb(80, 200, 90), dark = Rgb(40, 130, 55);
	p.FillEllipse({64, 40}, {54, 32}, kOutline);
	p.FillEllipse({64, 42}, {50, 28}, green);
	p.FillCircle({64, 58}, 40, green);
	p.FillRect({14, 10, 100, 30}, green, 14);
	p.FillEllipse({44, 82}, {12, 8}, Rgb(190, 255, 190));
	p.FillEllipse({64, 16}, {44, 6}, dark);
	Eyes(p, {50, 58}, {74, 58}, 8);
}

void GoblinArcher(BitmapPainter& p)
{
	const Color skin = Rgb(120, 180, 70), tunic = Rgb(130, 85, 45), bow = Rgb(150, 100, 40);
	p.FillRect({38, 8, 52, 50}, kOutline, 14);
	p.FillRect({42, 12, 44, 44}, tunic, 12);
	// The ears come before the head, which hides their inner corners: {40, 78} lies about 24 from
	// the head's centre, within its radius of 27.
	p.FillPolygon({{30, 88}, {6, 104}, {40, 78}}, skin);
	p.FillPolygon({{98, 88}, {122, 104}, {88, 78}}, skin);
	p.FillCircle({64, 82}, 30, kOutline);
	p.FillCircle({64, 82}, 27, skin);
	Eyes(p, {54, 86}, {74, 86}, 7, Rgb(200, 30, 30));
	p.StrokePolyline({{22, 110}, {10, 70}, {22, 28}}, 6, bow);
	// The string joins the two end points of the bow above; move them together.
	p.StrokeLine({22, 110}, {22, 28}, 2, kWhite);
}

void OrcChampion(BitmapPainter& p)
{
	const Color skin = Rgb(96, 140, 60), armour = Rgb(120, 60, 40), band = Rgb(200, 40, 40);
	p.FillRect({16, 8, 96, 70}, kOutline, 24);
	p.FillRect({20, 12, 88, 62}, armour, 20);
	p.FillCircle({64, 84}, 38, kOutline);
	p.FillCircle({64, 84}, 34, skin);
	p.FillRect({28, 100, 72, 12}, band, 5);
	p.FillPolygon({{46, 66}, {52, 80}, {56, 66}}, kWhite);
	p.FillPolygon({{72, 66}, {76, 80}, {82, 66}}, kWhite);
	Eyes(p, {52, 88}, {76, 88}, 7, Rgb(220, 40, 20));
}

void ShamanChampion(BitmapPainter& p)
{
	const Color robe = Rgb(110, 50, 150), hood = Rgb(70, 30, 110), orb = Rgb(120, 255, 200);
	p.FillPolygon({{20, 8}, {108, 8}, {64, 104}}, kOutline);
	p.FillPolygon({{26, 12}, {102, 12}, {64, 96}}, robe);
	p.FillCircle({64, 82}, 26, hood);
	// The face is centred 4 pixels left of the hood, so the hood's rim is thinner on the left (6)
	// than on the right (10) and the head seems turned that way.
	p.FillCircle({60, 80}, 16, Rgb(60, 40, 50));
	Eyes(p, {54, 82}, {68, 82}, 5, Rgb(255, 220, 0));
	p.StrokeLine({16, 10}, {16, 100}, 6, Rgb(120, 80, 40));
	p.FillCircle({16, 106}, 12, orb);
	p.FillCircle({16, 106}, 6, kWhite);
}

void Warlord(BitmapPainter& p)
{
	const Color armour = Rgb(150, 30, 40), plate = Rgb(90, 20, 30), gold = Rgb(250, 200, 40);
	p.FillRect({10, 6, 108, 78}, kOutline, 26);
	p.FillRect({14, 10, 100, 70}, armour, 22);
	p.FillRect({30, 20, 68, 40}, plate, 10);
	p.FillCircle({64, 80}, 30, kOutline);
	p.FillCircle({64, 80}, 27, Rgb(200, 160, 130));
	p.FillRect({40, 72, 48, 14}, plate, 6);
	// Painted after the dark plate, which spans y 72 to 86 and would otherwise cover most of both
	// eyes.
	Eyes(p, {54, 84}, {74, 84}, 6, Rgb(255, 40, 0));
	// The crown.
	p.FillPolygon({{36, 98}, {36, 124}, {48, 110}, {64, 126}, {80, 110}, {92, 124}, {92, 98}}, gold);
	p.FillCircle({64, 108}, 5, Rgb(220, 30, 60));
}

void Bat(BitmapPainter& p)
{
	const Color body = Rgb(80, 50, 110), wing = Rgb(55, 35, 80);
	p.FillPolygon({{60, 72}, {4, 104}, {16, 80}, {6, 60}, {30, 66}, {40, 50}}, wing);
	// The other wing mirrored about the middle, each x becoming 128 - x (4 and 124, 40 and 88);
	// change both together.
	p.FillPolygon({{68, 72}, {124, 104}, {112, 80}, {122, 60}, {98, 66}, {88, 50}}, wing);
	// The lowest point of the body is 66 - 26 = 40, well above the pivot at 12.8, so the bat hangs
	// in the air over its ground point.
	p.FillCircle({64, 66}, 26, kOutline);
	p.FillCircle({64, 66}, 23, body);
	p.FillPolygon({{48, 84}, {44, 102}, {58, 88}}, body);
	p.FillPolygon({{80, 84}, {84, 102}, {70, 88}}, body);
	Eyes(p, {56, 70}, {72, 70}, 6, Rgb(230, 20, 20));
	p.FillPolygon({{58, 52}, {62, 44}, {64, 52}}, kWhite);
}

void Skeleton(BitmapPainter& p)
{
	const Color bone = Rgb(235, 230, 210), shade = Rgb(170, 165, 150);
	p.StrokeLine({64, 60}, {64, 18}, 8, bone);
	for (float y : {52.0f, 42.0f, 32.0f})
		p.StrokeLine({44, y}, {84, y}, 5, shade);
	p.StrokeLine({64, 18}, {48, 4}, 6, bone);
	p.StrokeLine({64, 18}, {80, 4}, 6, bone);
	// Covers the upper end of the spine (y = 60), as the skull reaches down to 56.
	p.FillCircle({64, 86}, 30, kOutline);
	p.FillCircle({64, 86}, 27, bone);
	p.FillRect({50, 56, 28, 14}, bone, 4);
	// Empty sockets in the outline colour take the place of Eyes, so this face has no pupils to
	// show a direction.
	p.FillCircle({52, 88}, 8, kOutline);
	p.FillCircle({74, 88}, 8, kOutline);
	p.FillPolygon({{60, 72}, {64, 80}, {68, 72}}, kOutline);
}

void Golem(BitmapPainter& p)
{
	const Color stone = Rgb(125, 125, 130), dark = Rgb(85, 85, 95), moss = Rgb(90, 150, 70);
	p.FillRect({8, 6, 112, 80}, kOutline, 12);
	p.FillRect({12, 10, 104, 72}, stone, 10);
	p.FillRect({20, 18, 40, 26}, dark, 6);
	p.FillRect({68, 30, 40, 22}, dark, 6);
	// The head starts at y = 78, below the body's top at 86; painted later, it overlaps the
	// shoulders and leaves no gap.
	p.FillRect({30, 78, 68, 40}, kOutline, 10);
	p.FillRect({34, 82, 60, 32}, stone, 8);
	p.FillRect({34, 108, 60, 8}, moss, 4);
	p.FillCircle({52, 96}, 6, Rgb(90, 240, 255));
	p.FillCircle({76, 96}, 6, Rgb(90, 240, 255));
}

void KnightChampion(BitmapPainter& p)
{
	const Color steel = Rgb(170, 180, 195), dark = Rgb(90, 100, 120), blue = Rgb(40, 70, 160), gold = Rgb(230, 190, 60);
	p.FillRect({26, 8, 76, 64}, kOutline, 18);
	p.FillRect({30, 12, 68, 56}, steel, 14);
	p.FillRect({32, 64, 64, 50}, kOutline, 20);
	p.FillRect({36, 68, 56, 42}, steel, 16);
	p.FillRect({40, 86, 48, 6}, kOutline, 2);
	p.FillPolygon({{60, 112}, {64, 126}, {68, 112}}, Rgb(200, 40, 40));
	// The kite shield on the side the knight faces.
	p.FillPolygon({{6, 76}, {38, 76}, {38, 40}, {22, 12}, {6, 40}}, kOutline);
	p.FillPolygon({{10, 72}, {34, 72}, {34, 42}, {22, 18}, {10, 42}}, blue);
	p.StrokeLine({22, 70}, {22, 24}, 4, gold);
	p.StrokeLine({12, 56}, {32, 56}, 4, gold);
	p.FillRect({44, 20, 40, 8}, dark, 3);
}

void Wisp(BitmapPainter& p)
{
	const Color glow = Rgb(90, 220, 255, 90), core = Rgb(160, 240, 255), hot = Rgb(240, 255, 255);
	// The fourth colour value is the opacity: the halo is translucent, and goes first so that it
	// does not tint the core.
	p.FillCircle({64, 64}, 54, glow);
	// The flame's lower corners lie about 27 from {64, 58}, inside the circle of 30 painted next,
	// so both merge into one drop shape.
	p.FillPolygon({{40, 70}, {64, 126}, {88, 70}}, core);
	p.FillCircle({64, 58}, 30, core);
	p.FillCircle({64, 58}, 16, hot);
	p.StrokeCircle({64, 58}, 44, 3, Rgb(200, 250, 255, 160));
	Eyes(p, {56, 60}, {72, 60}, 5, Rgb(20, 80, 140));
}

std::shared_ptr<Engine::SpriteAtlas> Build()
{
	auto atlas = std::make_shared<Engine::SpriteAtlas>("Units");
	// All bodies share size, pivot and scale, so each stands on a point 0.1 * 128 = 12.8 pixels
	// above the canvas's lower edge.
	const auto body = [&](const char* name, void (*paint)(BitmapPainter&))
	{ atlas->Draw(name, kSize, kSize, paint, kFeetPivot, kPixelsPerUnit); };
	// These names are the keys Get is asked for: a renamed one turns its old look-ups into logged
	// nulls.
	body("Hero_Gunner", Hero);
	body("Monster_Normal_001", Slime);
	body("Monster_Normal_002", GoblinArcher);
	body("Monster_Elite_001", OrcChampion);
	body("Monster_Elite_002", ShamanChampion);
	body("Monster_Boss_001", Warlord);
	body("Monster_Normal_006", Bat);
	body("Monster_Normal_007", Skeleton);
	body("Monster_Normal_008", Golem);
	body("Monster_Elite_003", KnightChampion);
	body("Monster_Normal_010", Wisp);
	// The pivot falls at about {23, 17}, inside the grip painted by Gun. The higher density makes
	// the gun 128 / 204.8 = 0.625 world units long.
	atlas->Draw("Hero_Gunner_Weapon", kSize, 48, Gun, {0.18f, 0.35f}, kPixelsPerUnit * 1.6f);
	atlas->Draw("Unit_Shadow", kSize, 48,
	            [](BitmapPainter& p) {
		            p.FillEllipse(p.Center(), {60, 20}, Rgb(0, 0, 0, 90));
	            });
	atlas->Draw("Unit_Ring", kSize, 48,
	            [](BitmapPainter& p)
	            {
		            p.FillEllipse(p.Center(), {62, 22}, kWhite);
		            p.SetMode(BitmapPainter::Mode::Erase);
		            // Erasing the smaller ellipse leaves a band 62 - 54 = 8 pixels wide at the
		            // sides and 22 - 16 = 6 at top and bottom.
		            p.FillEllipse(p.Center(), {54, 16}, kWhite);
	            });
	atlas->Draw(
	    "Unit_Range", 256, 256,
	    [](BitmapPainter& p)
	    {
		    // At 128 pixels per unit the radius is 127 / 128, just under 1, so scaling the sprite
		    // by a range in world units gives a circle of that range.
		    p.FillCircle(p.Center(), 127, Rgb(255, 255, 255, 28));
		    p.StrokeCircle(p.Center(), 125, 3, Rgb(255, 255, 255, 140));
	    },
	    {0.5f, 0.5f}, kPixelsPerUnit);
	// Comes after the last Draw, so the packing takes in every picture.
	atlas->Pack();
	return atlas;
}
} // namespace

std::shared_ptr<const Engine::Sprite> UnitArt::Get(std::string_view name)
{
	// Built once, on the first call, and kept until the program ends; the language makes
	// concurrent first calls wait for it.
	static const std::shared_ptr<Engine::SpriteAtlas> atlas = Build();
	auto sprite = atlas->GetSprite(name);
	if (!sprite)
		Engine::Log::Error("the unit art has no sprite '" + std::string(name) + "'");
	return sprite;
}
