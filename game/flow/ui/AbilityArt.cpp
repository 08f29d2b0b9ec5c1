/*
 * Paints sprites in code with a BitmapPainter and gathers them in one atlas. Build runs the icon
 * groups and then the panels, stars and slots; Register stores the finished atlas unless one of
 * that name is already there, and Get calls Register first, so its callers need no setup order.
 * Each picture is a closure that paints from back to front, so a later shape covers an earlier
 * one. Coordinates are pixels with y growing upward, and the icon pictures are written for a 128
 * by 128 tile.
 */
#include "game/flow/ui/AbilityArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/SpriteAtlas.h"

using Engine::BitmapPainter;
using Engine::Color;
using Engine::Rect;
using Engine::Rgb;
using Engine::Vector2;

namespace
{
constexpr int kIconSize = 128;
constexpr int kPanelSize = 96;
// Must be at least as wide as the rounded corners in Panel (28 at most), so that slicing never
// stretches a corner. With 96 pixels a side it leaves a stretchable middle of 96 - 2 * 32 = 32.
constexpr float kPanelBorder = 32.0f;

const Color kInk = Rgb(24, 22, 34);
const Color kWhite = Rgb(250, 250, 250);
const Color kGold = Rgb(255, 204, 64);
const Color kSteel = Rgb(170, 182, 200);

// Returns the ten corners of a five-pointed star, going round from the top tip. Even steps lie on
// the outer radius and odd ones on the inner, 36 degrees apart: i = 0 is a tip at 90 degrees, i =
// 1 a notch at 126, i = 2 the next tip at 162.
std::vector<Vector2> StarPoints(Vector2 center, float outer, float inner)
{
	std::vector<Vector2> points;
	for (int i = 0; i < 10; ++i)
	{
		const float radius = i % 2 == 0 ? outer : inner;
		// Dividing by 5.0f keeps the fraction; an integer division would give 0 for the first five
		// corners and put them all at one angle.
		const float angle = std::numbers::pi_v<float> * (0.5f + i / 5.0f);
		points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
	}
	return points;
}

// Builds a heart from two touching circles and a triangle pointing down. It is wider than `size`:
// the circles span 4 * r = 1.2 * size. For size 70, r is 21, the heart is 84 wide and its tip lies
// 38.5 below the centre.
void Heart(BitmapPainter& p, Vector2 center, float size, Color colour)
{
	const float r = size * 0.3f;
	p.FillCircle({center.x - r, center.y + r * 0.4f}, r, colour);
	p.FillCircle({center.x + r, center.y + r * 0.4f}, r, colour);
	// The triangle's upper corners stop 1 pixel short of the circles' outer edges, so they do not
	// stick out at the sides.
	p.FillPolygon({{center.x - 2 * r + 1, center.y + r * 0.1f},
	               {center.x + 2 * r - 1, center.y + r * 0.1f},
	               {center.x, center.y - size * 0.55f}},
	              colour);
}

// Paints the rim first and a smaller face over it, leaving about 7 pixels of rim at the top and 11
// at the lower tip. The corners are fixed icon coordinates, so the shape fits only a 128-pixel
// tile.
void Shield(BitmapPainter& p, Color rim, Color face)
{
	p.FillPolygon({{30, 100}, {98, 100}, {96, 58}, {64, 18}, {32, 58}}, rim);
	p.FillPolygon({{38, 93}, {90, 93}, {88, 60}, {64, 29}, {40, 60}}, face);
}

/// An icon: a framed tile in the kind's colours with a picture on it.
using Glyph = std::function<void(BitmapPainter&)>;
void Icon(Engine::SpriteAtlas& atlas, const std::string& name, Color tile, const Glyph& glyph)
{
	// The closure copies the tile colour and the glyph, so it does not depend on this function's
	// arguments staying alive. The ink square leaves a 4-pixel margin, and the tile, inset 6 more,
	// leaves an ink frame 6 wide; the glyph comes last to lie on top.
	atlas.Draw(name, kIconSize, kIconSize,
	           [=](BitmapPainter& p)
	           {
		           p.FillRect({4, 4, 120, 120}, kInk, 24);
		           p.FillRect({10, 10, 108, 108}, tile, 20);
		           glyph(p);
	           });
}

void SkillIcons(Engine::SpriteAtlas& atlas)
{
	const Color tile = Rgb(214, 104, 44);
	Icon(atlas, "Icon_Skill_101", tile,
	     [](BitmapPainter& p)
	     {
		     // Three rows 24 apart, each 16 high, which leaves gaps of 8. The disc has half the
		     // row's height as radius and sits on its right end, giving a round steel tip.
		     for (float y : {40.0f, 64.0f, 88.0f})
		     {
			     p.FillRect({26, y - 8, 56, 16}, kGold, 3);
			     p.FillCircle({82, y}, 8, kSteel);
		     }
	     });
	Icon(atlas, "Icon_Skill_102", Rgb(92, 70, 190),
	     [](BitmapPainter& p)
	     {
		     p.FillCircle({64, 64}, 40, Rgb(140, 170, 255));
		     p.FillPolygon({{70, 104}, {42, 60}, {62, 60}, {54, 24}, {86, 72}, {66, 72}}, kGold);
	     });
	Icon(atlas, "Icon_Skill_103", Rgb(40, 120, 170),
	     [](BitmapPainter& p)
	     {
		     // Each band is 6 wide: 46 to 40, 32 to 26 and 18 to 12. That leaves gaps of 8 between
		     // bands and 6 around the dot.
		     for (float radius : {46.0f, 32.0f, 18.0f})
			     p.FillRing({64, 64}, radius, radius - 6, Rgb(150, 240, 255));
		     p.FillCircle({64, 64}, 6, kWhite);
	     });
	Icon(atlas, "Icon_Skill_104", tile, [](BitmapPainter& p) { Shield(p, kInk, kSteel); });
	Icon(atlas, "Icon_Skill_105", Rgb(180, 50, 40),
	     [](BitmapPainter& p)
	     {
		     // The circle and the jagged polygon share one colour and overlap, so they read as a
		     // single flame; the gold core must follow both.
		     p.FillCircle({64, 50}, 30, Rgb(255, 140, 30));
		     p.FillPolygon({{36, 56}, {92, 56}, {70, 110}, {62, 84}, {50, 100}}, Rgb(255, 140, 30));
		     p.FillCircle({64, 46}, 16, kGold);
	     });
	Icon(atlas, "Icon_Skill_106", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillCircle({58, 54}, 32, kInk);
		     p.FillCircle({48, 64}, 8, Rgb(90, 90, 110));
		     // The line starts about 31 pixels from the body's centre, just inside its radius of
		     // 32, so no gap shows. The star at the other end is painted last and covers the
		     // line's tip.
		     p.StrokeLine({78, 78}, {92, 96}, 6, Rgb(140, 100, 60));
		     p.FillPolygon(StarPoints({96, 100}, 14, 6), kGold);
	     });
	Icon(atlas, "Icon_Skill_107", Rgb(110, 30, 60),
	     [](BitmapPainter& p)
	     {
		     p.FillRing({64, 64}, 44, 36, kGold);
		     // At size 52 the heart reaches about 31 pixels to each side, so it stays inside the
		     // ring's inner radius of 36.
		     Heart(p, {64, 66}, 52, Rgb(230, 40, 60));
	     });
	Icon(atlas, "Icon_Skill_108", tile,
	     [](BitmapPainter& p)
	     {
		     // Sticks 18 wide at steps of 20 leave slits of 2 pixels that keep them apart. The
		     // band across them is painted afterwards, and the line above starts at their top
		     // edge, 24 + 64 = 88.
		     for (float x : {36.0f, 56.0f, 76.0f})
			     p.FillRect({x, 24, 18, 64}, Rgb(200, 30, 40), 4);
		     p.FillRect({30, 44, 68, 10}, Rgb(120, 80, 40));
		     p.StrokeLine({64, 88}, {76, 106}, 5, kInk);
		     p.FillCircle({78, 108}, 6, kGold);
	     });
	// The bullet items: five barrels fanning out, and a bullet bouncing off a wall.
	Icon(atlas, "Icon_Skill_109", tile,
	     [](BitmapPainter& p)
	     {
		     for (float degrees : {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f})
		     {
			     // Turns a heading measured from straight up into the angle that cos and sin
			     // expect. Heading 0 becomes 90 degrees with its tip at (64, 80), -90 becomes 180
			     // with its tip at (20, 36), and 90 becomes 0 with its tip at (108, 36).
			     const float angle = (90.0f - degrees) * std::numbers::pi_v<float> / 180.0f;
			     const Vector2 tip{64 + 44 * std::cos(angle), 36 + 44 * std::sin(angle)};
			     p.StrokeLine({64, 36}, tip, 9, kInk);
			     p.FillCircle(tip, 7, kGold);
		     }
		     // Painted after the loop so that the hub hides the place where the five lines meet.
		     p.FillCircle({64, 36}, 14, kSteel);
	     });
	Icon(atlas, "Icon_Skill_110", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillRect({92, 16, 14, 96}, kInk, 3);
		     // Both lines share the point (90, 64). With a width of 6 the stroke reaches x = 93,
		     // just over the wall's left edge at 92, so the path visibly touches it.
		     p.StrokeLine({22, 96}, {90, 64}, 6, kWhite);
		     p.StrokeLine({90, 64}, {30, 26}, 6, kWhite);
		     p.FillCircle({30, 26}, 9, kGold);
	     });
}

/// The later skills: a launcher's bolts, a syringe, a serum vial, a boot over magma, golden
/// shields, a horseshoe magnet, a bandage and a heavy barrel.
void LaterSkillIcons(Engine::SpriteAtlas& atlas)
{
	const Color tile = Rgb(214, 104, 44);
	const Color berserk = Rgb(200, 40, 50);
	Icon(atlas, "Icon_Skill_111", Rgb(60, 50, 120),
	     [](BitmapPainter& p)
	     {
		     p.FillEllipse({64, 98}, {42, 16}, Rgb(120, 120, 150));
		     // One zigzag outline is shifted by x. The first covers x 34 to 60 and the second 68
		     // to 94, so they stay 8 pixels apart.
		     for (float x : {44.0f, 78.0f})
			     p.FillPolygon({{x + 6, 88}, {x - 10, 58}, {x + 2, 58}, {x - 4, 22}, {x + 16, 66}, {x + 4, 66}}, kGold);
	     });
	Icon(atlas, "Icon_Skill_112", berserk,
	     [](BitmapPainter& p)
	     {
		     // Barrel, filling and needle all lie on the diagonal x + y = 128, so moving one means
		     // moving the others along it. The short cross bar is at right angles to it, with its
		     // middle at the barrel's end, (30, 98).
		     p.StrokeLine({30, 98}, {84, 44}, 18, kWhite);
		     p.StrokeLine({36, 92}, {72, 56}, 8, Rgb(255, 200, 40));
		     p.StrokeLine({84, 44}, {104, 24}, 4, kSteel);
		     p.StrokeLine({22, 90}, {38, 106}, 6, kInk);
	     });
	Icon(atlas, "Icon_Skill_113", berserk,
	     [](BitmapPainter& p)
	     {
		     p.FillRect({46, 22, 36, 76}, kWhite, 8);
		     p.FillRect({50, 26, 28, 46}, Rgb(80, 220, 120), 6);
		     p.FillRect({42, 94, 44, 14}, kInk, 4);
	     });
	Icon(atlas, "Icon_Skill_114", Rgb(150, 40, 30),
	     [](BitmapPainter& p)
	     {
		     p.FillEllipse({64, 28}, {48, 12}, Rgb(255, 120, 20));
		     p.FillPolygon({{44, 104}, {70, 104}, {70, 56}, {96, 48}, {96, 34}, {44, 34}}, Rgb(90, 70, 60));
		     p.FillCircle({28, 40}, 6, kGold);
		     p.FillCircle({104, 44}, 5, kGold);
	     });
	Icon(atlas, "Icon_Skill_115", tile,
	     [](BitmapPainter& p)
	     {
		     Shield(p, kInk, kGold);
		     // The shield's upper corners are about 49.5 pixels from the centre, slightly past the
		     // ring's inner radius of 48; painting the ring second covers them.
		     p.FillRing({64, 64}, 54, 48, kGold);
	     });
	Icon(atlas, "Icon_Skill_116", Rgb(70, 40, 130),
	     [](BitmapPainter& p)
	     {
		     p.FillRing({64, 60}, 38, 20, Rgb(220, 50, 60));
		     // Erases the upper half of the ring with the tile's own colour, leaving a U, so this
		     // colour must match the one passed to Icon. The arms then continue the band upward:
		     // it runs from 20 to 38 around x = 64, which gives x 26 to 44 and 84 to 102.
		     p.FillRect({20, 60, 88, 44}, Rgb(70, 40, 130));
		     p.FillRect({26, 60, 18, 30}, Rgb(220, 50, 60));
		     p.FillRect({84, 60, 18, 30}, Rgb(220, 50, 60));
		     p.FillRect({26, 88, 18, 12}, kSteel);
		     p.FillRect({84, 88, 18, 12}, kSteel);
		     // Comes after the erasing rectangle, which would otherwise cut away part of this
		     // circle.
		     p.StrokeCircle({64, 60}, 50, 3, Rgb(190, 150, 255));
	     });
	Icon(atlas, "Icon_Skill_117", Rgb(40, 140, 90),
	     [](BitmapPainter& p)
	     {
		     p.FillRect({22, 46, 84, 36}, Rgb(240, 225, 200), 14);
		     p.FillRect({50, 46, 28, 36}, kWhite, 4);
		     p.FillRect({58, 52, 12, 24}, Rgb(220, 50, 60));
		     p.FillRect({52, 58, 24, 12}, Rgb(220, 50, 60));
	     });
	Icon(atlas, "Icon_Skill_118", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillRect({18, 50, 62, 28}, kInk, 6);
		     // Starts 2 pixels inside the body, which ends at x = 80, so that no seam shows
		     // between them.
		     p.FillRect({78, 56, 32, 16}, kSteel, 3);
		     p.FillRect({30, 26, 16, 26}, kInk, 4);
		     for (float y : {40.0f, 88.0f})
			     p.FillRect({86, y - 5, 22, 10}, kGold, 3);
	     });
	Icon(atlas, "Icon_Skill_119", Rgb(40, 150, 90),
	     [](BitmapPainter& p)
	     {
		     p.FillRect({24, 34, 80, 64}, kWhite, 10);
		     p.FillRect({50, 24, 28, 14}, kWhite, 4);
		     p.FillRect({56, 44, 16, 44}, Rgb(220, 50, 50), 2);
		     p.FillRect({42, 58, 44, 16}, Rgb(220, 50, 50), 2);
	     });
}

/// The kit of the hero's belt: vials, pills, potions and gadgets.
void KitIcons(Engine::SpriteAtlas& atlas)
{
	const Color tile = Rgb(214, 104, 44);
	const Color potion = Rgb(60, 90, 160);
	const Color poison = Rgb(120, 220, 80);
	// Captures by value because `poison` is a local of this function; the namespace-level colours
	// need no capture.
	Icon(atlas, "Icon_Skill_120", Rgb(50, 110, 50),
	     [=](BitmapPainter& p)
	     {
		     p.FillRect({54, 76, 20, 26}, kWhite, 4);
		     p.FillCircle({64, 52}, 30, kWhite);
		     // A radius 6 smaller than the white circle leaves the glass wall visible. The neck
		     // was painted before both, so the round body covers its lower end.
		     p.FillCircle({64, 52}, 24, poison);
		     p.FillCircle({56, 58}, 6, Rgb(200, 255, 170));
		     p.FillRect({52, 100, 24, 10}, kInk, 3);
	     });
	Icon(atlas, "Icon_Skill_121", tile,
	     [](BitmapPainter& p)
	     {
		     p.StrokeCircle({64, 64}, 40, 8, kInk);
		     p.StrokeCircle({64, 64}, 20, 6, Rgb(220, 40, 40));
		     p.StrokeLine({64, 14}, {64, 44}, 6, kInk);
		     p.StrokeLine({64, 84}, {64, 114}, 6, kInk);
		     p.StrokeLine({14, 64}, {44, 64}, 6, kInk);
		     p.StrokeLine({84, 64}, {114, 64}, 6, kInk);
		     p.FillCircle({64, 64}, 6, Rgb(220, 40, 40));
	     });
	Icon(atlas, "Icon_Skill_122", Rgb(70, 110, 80),
	     [](BitmapPainter& p)
	     {
		     p.FillCircle({64, 66}, 30, Rgb(170, 210, 150));
		     p.FillCircle({52, 72}, 7, kInk);
		     p.FillCircle({76, 72}, 7, kInk);
		     p.FillRect({50, 46, 28, 8}, kInk, 3);
		     for (const Vector2 at : {Vector2{64, 114}, Vector2{64, 16}, Vector2{14, 66}, Vector2{114, 66}})
			     p.FillCircle(at, 7, kGold);
	     });
	Icon(atlas, "Icon_Skill_123", Rgb(150, 60, 150),
	     [](BitmapPainter& p)
	     {
		     // A corner radius of 16 is half the height of 32, which makes the ends fully round.
		     p.FillRect({30, 48, 68, 32}, kWhite, 16);
		     p.FillRect({64, 48, 34, 32}, Rgb(240, 90, 120), 16);
		     // The coloured half has rounded corners on its left side too; this square-cornered
		     // piece fills most of them in and gives the two halves a straight seam at x = 60.
		     p.FillRect({60, 48, 12, 32}, Rgb(240, 90, 120));
		     p.FillPolygon({{64, 118}, {56, 100}, {72, 100}}, kGold);
	     });
	Icon(atlas, "Icon_Skill_124", Rgb(90, 70, 50),
	     [](BitmapPainter& p)
	     {
		     for (float x : {40.0f, 64.0f, 88.0f})
			     p.FillPolygon({{x - 10, 26}, {x + 4, 26}, {x + 12, 104}}, kWhite);
		     // Painted after the spikes so that it hides their feet, which begin at y = 26 inside
		     // the bar's 18 to 32.
		     p.FillRect({22, 18, 84, 14}, kInk, 6);
	     });
	Icon(atlas, "Icon_Skill_125", Rgb(170, 40, 50),
	     [=](BitmapPainter& p)
	     {
		     p.FillCircle({64, 52}, 32, kWhite);
		     p.FillCircle({64, 52}, 26, Rgb(230, 50, 50));
		     p.FillRect({54, 80, 20, 24}, kWhite, 4);
		     p.FillRect({50, 100, 28, 10}, kInk, 3);
		     p.FillPolygon({{50, 40}, {78, 40}, {64, 70}}, kGold);
	     });
	Icon(atlas, "Icon_Skill_126", potion,
	     [](BitmapPainter& p)
	     {
		     p.FillCircle({64, 52}, 32, kWhite);
		     p.FillCircle({64, 52}, 26, Rgb(80, 160, 255));
		     p.FillRect({54, 80, 20, 24}, kWhite, 4);
		     p.FillRect({50, 100, 28, 10}, kInk, 3);
		     p.FillPolygon(StarPoints({64, 52}, 16, 7), kGold);
	     });
	Icon(atlas, "Icon_Skill_127", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillPolygon({{64, 110}, {16, 24}, {112, 24}}, kInk);
		     // The inner triangle is inset on all three sides, so the ink one below it remains as
		     // a border.
		     p.FillPolygon({{64, 98}, {28, 32}, {100, 32}}, Rgb(255, 210, 40));
		     p.FillRect({59, 56, 10, 30}, kInk, 3);
		     p.FillCircle({64, 44}, 6, kInk);
	     });
	Icon(atlas, "Icon_Skill_128", Rgb(60, 120, 150),
	     [](BitmapPainter& p)
	     {
		     p.FillEllipse({48, 80}, {16, 24}, kWhite);
		     p.FillEllipse({82, 48}, {16, 24}, kWhite);
		     for (float x : {38.0f, 48.0f, 58.0f})
			     p.FillCircle({x, 110}, 4, kWhite);
		     for (float x : {72.0f, 82.0f, 92.0f})
			     p.FillCircle({x, 80}, 4, kWhite);
	     });
	Icon(atlas, "Icon_Skill_129", Rgb(40, 60, 110),
	     [](BitmapPainter& p)
	     {
		     p.FillEllipse({64, 64}, {48, 28}, kWhite);
		     p.FillCircle({64, 64}, 20, Rgb(60, 200, 220));
		     p.FillCircle({64, 64}, 9, kInk);
		     p.FillCircle({70, 70}, 4, kWhite);
	     });
	Icon(atlas, "Icon_Skill_130", Rgb(120, 80, 40),
	     [](BitmapPainter& p)
	     {
		     p.FillRect({36, 20, 56, 60}, Rgb(160, 110, 60), 18);
		     // Fingers 14 wide at steps of 16 leave slits of 2. They start at y = 70, inside the
		     // palm that ends at 80, so they join it without a gap.
		     for (float x : {40.0f, 56.0f, 72.0f})
			     p.FillRect({x, 70, 14, 40}, Rgb(160, 110, 60), 7);
		     p.FillRect({36, 20, 56, 14}, kInk, 4);
		     p.FillPolygon({{88, 70}, {108, 90}, {92, 96}}, kWhite);
	     });
	Icon(atlas, "Icon_Skill_131", Rgb(110, 60, 40),
	     [](BitmapPainter& p)
	     {
		     p.FillRect({24, 24, 80, 84}, Rgb(140, 40, 40), 8);
		     p.FillRect({30, 30, 68, 72}, Rgb(240, 225, 200), 4);
		     for (float y : {46.0f, 60.0f, 74.0f, 88.0f})
			     p.FillRect({38, y, 52, 6}, kInk, 2);
		     p.FillPolygon(StarPoints({96, 30}, 18, 8), kGold);
	     });
}

void StatIcons(Engine::SpriteAtlas& atlas)
{
	const Color tile = Rgb(36, 126, 150);
	Icon(atlas, "Icon_Stat_201", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillPolygon({{58, 46}, {70, 46}, {70, 100}, {64, 112}, {58, 100}}, kSteel);
		     p.FillRect({42, 40, 44, 8}, kGold, 3);
		     p.FillRect({59, 18, 10, 22}, Rgb(120, 80, 40), 3);
	     });
	Icon(atlas, "Icon_Stat_202", tile, [](BitmapPainter& p) { Heart(p, {64, 68}, 70, Rgb(240, 60, 80)); });
	Icon(atlas, "Icon_Stat_203", tile,
	     [](BitmapPainter& p)
	     {
		     // The second chevron starts at x = 60, where the first has its point, so the pair
		     // forms one evenly spaced double arrow.
		     for (float x : {30.0f, 60.0f})
			     p.StrokePolyline({{x, 96}, {x + 30, 64}, {x, 32}}, 12, kGold);
	     });
	Icon(atlas, "Icon_Stat_204", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillEllipse({64, 64}, {46, 26}, kWhite);
		     p.FillCircle({64, 64}, 18, Rgb(40, 150, 90));
		     p.FillCircle({64, 64}, 8, kInk);
	     });
	Icon(atlas, "Icon_Stat_205", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillPolygon({{52, 100}, {76, 100}, {76, 50}, {100, 40}, {100, 26}, {52, 26}}, Rgb(150, 90, 50));
		     for (float y : {50.0f, 66.0f, 82.0f})
			     p.StrokeLine({18, y}, {40, y}, 5, kWhite);
	     });
	Icon(atlas, "Icon_Stat_206", tile,
	     [](BitmapPainter& p)
	     {
		     p.FillSector({64, 64}, 40, 180, 180, Rgb(220, 50, 50), 20);
		     // The arms continue the arc's outer edge: 64 - 40 = 24 on the left and 64 + 40 = 104
		     // on the right.
		     p.FillRect({24, 64, 20, 34}, Rgb(220, 50, 50));
		     p.FillRect({84, 64, 20, 34}, Rgb(220, 50, 50));
		     p.FillRect({24, 88, 20, 10}, kSteel);
		     p.FillRect({84, 88, 20, 10}, kSteel);
	     });
	Icon(atlas, "Icon_Stat_207", tile,
	     [](BitmapPainter& p)
	     {
		     Shield(p, kInk, Rgb(120, 130, 150));
		     p.FillRect({58, 40, 12, 44}, kWhite, 2);
		     p.FillRect({44, 62, 40, 12}, kWhite, 2);
	     });
}

/// A sliced card: a dark edge, the kind's colour and a lighter band at the top.
void Panel(Engine::SpriteAtlas& atlas, std::string_view name, Color edge, Color face)
{
	atlas.Draw(std::string(name), kPanelSize, kPanelSize,
	           [=](BitmapPainter& p)
	           {
		           p.FillRect({0, 0, 96, 96}, edge, 28);
		           p.FillRect({5, 5, 86, 86}, face, 24);
		           // Mixes 20 percent of white into the face, so each kind gets a matching band
		           // from its one colour; a red of 44 becomes about 85.
		           p.FillRect({12, 60, 72, 26}, Color::Lerp(face, kWhite, 0.2f), 14);
	           },
	           {0.5f, 0.5f}, 100.0f, {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder});
}

void Star(Engine::SpriteAtlas& atlas, std::string_view name, Color colour)
{
	atlas.Draw(std::string(name), 64, 64,
	           [=](BitmapPainter& p)
	           {
		           // The outline is the same star at a larger size: 6 pixels show at the tips and
		           // 3 at the notches. An outer radius of 31 keeps the tips just inside the
		           // 64-pixel bitmap.
		           p.FillPolygon(StarPoints(p.Center(), 31, 14), kInk);
		           p.FillPolygon(StarPoints(p.Center(), 25, 11), colour);
	           });
}

void Slot(Engine::SpriteAtlas& atlas, std::string_view name, Color colour)
{
	// Given no slice borders, unlike Panel, so this picture scales as a whole.
	atlas.Draw(std::string(name), 96, 96,
	           [=](BitmapPainter& p)
	           {
		           p.FillRect({0, 0, 96, 96}, kInk, 20);
		           p.FillRect({6, 6, 84, 84}, colour, 16);
	           });
}

std::shared_ptr<Engine::SpriteAtlas> Build()
{
	auto atlas = std::make_shared<Engine::SpriteAtlas>(std::string(AbilityArt::kAtlasName));
	SkillIcons(*atlas);
	LaterSkillIcons(*atlas);
	KitIcons(*atlas);
	StatIcons(*atlas);
	Panel(*atlas, AbilityArt::kStatPanel, Rgb(20, 60, 80), Rgb(44, 130, 160));
	Panel(*atlas, AbilityArt::kSkillPanel, Rgb(90, 40, 16), Rgb(196, 110, 50));
	Panel(*atlas, AbilityArt::kEvoPanel, Rgb(60, 20, 90), Rgb(150, 70, 210));
	Star(*atlas, AbilityArt::kStarSlot, Rgb(70, 70, 86));
	Star(*atlas, AbilityArt::kNormalStar, kGold);
	Star(*atlas, AbilityArt::kEvoStar, Rgb(255, 90, 220));
	Slot(*atlas, AbilityArt::kStatSlot, Rgb(44, 130, 160));
	Slot(*atlas, AbilityArt::kSkillSlot, Rgb(196, 110, 50));
	Slot(*atlas, AbilityArt::kEvoSlot, Rgb(150, 70, 210));
	Panel(*atlas, AbilityArt::kButton, Rgb(20, 70, 30), Rgb(70, 170, 80));
	return atlas;
}
} // namespace

void AbilityArt::Register()
{
	// Looking the atlas up first makes repeated calls cheap and keeps the registered one, with the
	// sprites already handed out, in place.
	if (!Engine::SpriteAtlas::Find(kAtlasName))
		Engine::SpriteAtlas::Register(Build());
}

std::shared_ptr<const Engine::Sprite> AbilityArt::Get(std::string_view name)
{
	Register();
	// The result of Find is used without a null test because Register has just run.
	auto sprite = Engine::SpriteAtlas::Find(kAtlasName)->GetSprite(name);
	if (!sprite)
		Engine::Log::Error("no ability sprite '" + std::string(name) + "'");
	return sprite;
}
