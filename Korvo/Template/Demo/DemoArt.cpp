/*
 * Paints three button faces and a star in code and files them in one atlas under a fixed name, so
 * a sprite lookup by that name finds them once registration has run.
 */
#include "Korvo/Template/Demo/DemoArt.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace Korvo::Demo
{

namespace
{
void Face(Engine::SpriteAtlas& atlas, const char* name, Engine::Color colour)
{
	atlas.Draw(name, 48, 48,
	           [colour](Engine::BitmapPainter& p) {
		           p.FillRect({1, 1, 46, 46}, colour, 12.0f);
	           },
	           {0.5f, 0.5f}, 100.0f, {16, 16, 16, 16});
}

// Walks ten points 36 degrees apart, alternating the outer and inner radius. Index 0 has angle 90
// degrees and lands at (centre.x, centre.y - outer); index 1, at 126 degrees, uses the inner
// radius. The count must stay even, or two tips would meet where the outline closes.
std::vector<Engine::Vector2> StarPoints(Engine::Vector2 centre, float outer, float inner)
{
	std::vector<Engine::Vector2> points;
	for (int i = 0; i < 10; ++i)
	{
		const float radius = i % 2 == 0 ? outer : inner;
		const double angle = std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
		points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
		                  centre.y - radius * static_cast<float>(std::sin(angle))});
	}
	return points;
}
} // namespace

void DemoArt::Register()
{
	if (Engine::SpriteAtlas::Find(kAtlas))
		return;
	auto atlas = std::make_shared<Engine::SpriteAtlas>(kAtlas);
	Face(*atlas, "Button_Green", {0.27f, 0.68f, 0.35f, 1.0f});
	Face(*atlas, "Button_Gray", {0.48f, 0.5f, 0.55f, 1.0f});
	Face(*atlas, "Button_Red", {0.8f, 0.27f, 0.27f, 1.0f});
	atlas->Draw("Star", 96, 96,
	            [](Engine::BitmapPainter& p) {
		            p.FillPolygon(StarPoints(p.Center(), 46.0f, 19.0f), {1.0f, 0.8f, 0.2f, 1.0f});
	            });
	Engine::SpriteAtlas::Register(atlas);
}

} // namespace Korvo::Demo
