/*
 * Draws the game screens' icons with vector shapes and registers them as one atlas. Each painter
 * function fills one square canvas, and Register binds it to the sprite name it is looked up by.
 * Shapes are painted back to front, a dark, larger silhouette first and the coloured shape over
 * it, so the rim left showing is the outline and reordering the calls would hide parts.
 */
#include "game/flow/ui/UIArt.h"

#include <memory>

#include "engine/render/SpriteAtlas.h"

using Engine::BitmapPainter;
using Engine::Color;
using Engine::Rgb;
using Engine::Vector2;

namespace
{
// The painters use fixed coordinates for this size, with y growing upwards; changing it alone
// would not scale the drawings.
constexpr int kSize = 128;

const Color kOutline = Rgb(28, 24, 36);

void Sword(BitmapPainter& p)
{
	const Color steel = Rgb(210, 220, 235), edge = Rgb(140, 150, 170), gold = Rgb(240, 190, 60);
	// A width of 22 under one of 15 leaves 3.5 pixels of outline along either side of the blade.
	p.StrokeLine({30, 30}, {104, 104}, 22, kOutline);
	p.StrokeLine({32, 32}, {102, 102}, 15, steel);
	p.StrokeLine({40, 36}, {100, 96}, 4, edge);
	p.StrokeLine({20, 52}, {52, 20}, 18, kOutline);
	p.StrokeLine({22, 50}, {50, 22}, 11, gold);
	p.StrokeLine({14, 14}, {30, 30}, 16, kOutline);
	p.StrokeLine({15, 15}, {29, 29}, 9, Rgb(130, 80, 40));
}

void Bolt(BitmapPainter& p)
{
	const std::vector<Vector2> bolt = {{74, 122}, {28, 58}, {60, 58}, {46, 6}, {100, 76}, {66, 76}, {86, 122}};
	p.FillPolygon(bolt, kOutline);
	const std::vector<Vector2> inner = {{74, 114}, {38, 63}, {67, 63}, {56, 20}, {91, 71}, {59, 71}, {79, 114}};
	p.FillPolygon(inner, Rgb(255, 214, 64));
}

void Heart(BitmapPainter& p)
{
	// Two circles form the lobes and a triangle the point. With grow 5 the radius goes from 28 to
	// 33 and the tip drops from y 14 to 7, which gives the outline pass its rim.
	const auto heart = [&](float grow, Color colour)
	{
		p.FillCircle({44, 80}, 28 + grow, colour);
		p.FillCircle({84, 80}, 28 + grow, colour);
		p.FillPolygon({{18 - grow, 70}, {110 + grow, 70}, {64, 14 - grow * 1.4f}}, colour);
	};
	heart(5, kOutline);
	heart(0, Rgb(232, 64, 82));
	p.FillEllipse({40, 88}, {9, 6}, Rgb(255, 170, 180));
}

void Coin(BitmapPainter& p)
{
	p.FillCircle(p.Center(), 60, kOutline);
	p.FillCircle(p.Center(), 55, Rgb(240, 180, 40));
	p.FillCircle(p.Center(), 42, Rgb(255, 214, 80));
	// The slot is 16 by 56 from (56, 36), so its middle is (64, 64), the centre of the canvas.
	p.FillRect({56, 36, 16, 56}, Rgb(220, 150, 30), 6);
}

void Lock(BitmapPainter& p)
{
	// The shackle is a full ring; the body, painted afterwards up to y 80, covers its lower half.
	p.FillRing({64, 78}, 34, 20, kOutline);
	p.FillRing({64, 78}, 30, 24, Rgb(170, 175, 190));
	p.FillRect({22, 10, 84, 70}, kOutline, 12);
	p.FillRect({27, 15, 74, 60}, Rgb(150, 155, 170), 9);
	p.FillCircle({64, 52}, 9, kOutline);
	p.FillRect({60, 26, 8, 24}, kOutline, 3);
}
} // namespace

void UIArt::Register()
{
	// An atlas already registered under this name is kept, which makes repeated calls harmless.
	if (Engine::SpriteAtlas::Find(kAtlas))
		return;
	auto atlas = std::make_shared<Engine::SpriteAtlas>(kAtlas);
	atlas->Draw("Icon_Upgrade_Damage", kSize, kSize, Sword);
	atlas->Draw("Icon_Upgrade_AttackInterval", kSize, kSize, Bolt);
	atlas->Draw("Icon_Upgrade_Health", kSize, kSize, Heart);
	atlas->Draw("Icon_Gold", kSize, kSize, Coin);
	atlas->Draw("Icon_Lock", kSize, kSize, Lock);
	Engine::SpriteAtlas::Register(std::move(atlas));
}
