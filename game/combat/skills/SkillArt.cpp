/*
 * Paints shield pictures from filled polygons and circles, packs them into one atlas and hands the
 * sprites out by name. The atlas is made on demand: Get calls Register first, and Register builds
 * only when no atlas of that name is found, so callers need no set-up order.
 */
#include "game/combat/skills/SkillArt.h"

#include <string>

#include "engine/Log.h"
#include "engine/render/SpriteAtlas.h"

using Engine::BitmapPainter;
using Engine::Color;
using Engine::Rgb;
using Engine::Vector2;

namespace
{
/// A 56-pixel-high picture is 0.56 world units high.
constexpr float kPixelsPerUnit = 100.0f;

const Color kOutline = Rgb(28, 24, 36);
const Color kShine = Rgb(255, 255, 255, 200);

/// A heater shield: rounded shoulders, a point at the bottom, a rim, a boss and a shine.
void Shield(BitmapPainter& p, Color rim, Color face, Color shade, Color boss)
{
	// Grows the silhouette outward, so the dark fill at 3 stays visible as a border around the rim
	// fill at 0. At 3 the corners reach from x 3 to 43 and up to y 53, which still fits the 46 by
	// 56 picture.
	const auto outline = [](float grow)
	{
		return std::vector<Vector2>{
		    {6 - grow, 50 + grow}, {40 + grow, 50 + grow}, {40 + grow, 30}, {23, 4 - grow * 1.5f}, {6 - grow, 30}};
	};
	p.FillPolygon(outline(3.0f), kOutline);
	p.FillPolygon(outline(0.0f), rim);
	const std::vector<Vector2> inner{{10, 46}, {36, 46}, {36, 31}, {23, 10}, {10, 31}};
	p.FillPolygon(inner, face);
	// Painted over the right half of the face only, so the light seems to come from the left.
	p.FillPolygon({{23, 46}, {36, 46}, {36, 31}, {23, 10}}, shade);
	p.FillCircle({23, 32}, 6.0f, kOutline);
	p.FillCircle({23, 32}, 4.0f, boss);
	p.FillPolygon({{12, 44}, {17, 44}, {13, 33}}, kShine);
}

std::shared_ptr<Engine::SpriteAtlas> Build()
{
	auto atlas = std::make_shared<Engine::SpriteAtlas>(SkillArt::kAtlasName);
	const auto sprite = [&](const char* name, Color rim, Color face, Color shade, Color boss)
	{
		atlas->Draw(
		    name, 46, 56, [=](BitmapPainter& p) { Shield(p, rim, face, shade, boss); }, {0.5f, 0.5f}, kPixelsPerUnit);
	};
	sprite("Shield_Iron", Rgb(196, 206, 218), Rgb(120, 134, 152), Rgb(92, 104, 122), Rgb(232, 238, 244));
	sprite("Shield_Alloy", Rgb(255, 222, 130), Rgb(206, 150, 50), Rgb(166, 112, 30), Rgb(255, 246, 200));
	atlas->Pack();
	return atlas;
}
} // namespace

void SkillArt::Register()
{
	if (!Engine::SpriteAtlas::Find(kAtlasName))
		Engine::SpriteAtlas::Register(Build());
}

std::shared_ptr<const Engine::Sprite> SkillArt::Get(std::string_view name)
{
	Register();
	auto sprite = Engine::SpriteAtlas::Find(kAtlasName)->GetSprite(name);
	if (!sprite)
		Engine::Log::Error("no skill sprite '" + std::string(name) + "'");
	return sprite;
}
