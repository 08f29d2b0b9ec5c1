/*
 * Paints the item pictures pixel by pixel into one atlas and hands out its sprites by name. The
 * first Get runs Build, which draws and packs everything; later calls only look a name up.
 * ItemTemplates asks for these sprites while it builds a template.
 */
#include "game/combat/items/ItemArt.h"

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/render/SpriteAtlas.h"

using Engine::BitmapPainter;
using Engine::Color;
using Engine::Rgb;
using Engine::Vector2;

namespace
{
constexpr int kSize = 64;
/// A 64-pixel picture is 0.64 world units across.
constexpr float kPixelsPerUnit = 100.0f;

const Color kOutline = Rgb(28, 24, 36);
const Color kShine = Rgb(255, 255, 255, 220);

/// A cut gem: a dark rim, a lit left facet and a shaded right one, and a glint. `scale` is the
/// share of the picture it fills.
void Gem(BitmapPainter& p, float scale, Color light, Color mid, Color dark)
{
	const Vector2 c = p.Center();
	// Half width, the far end and the widest line, in pixels from the centre: at scale 0.6 they
	// are 14.4, 18 and 6. The rim adds a fixed 3 to 4 pixels, so it does not thin out on small
	// gems.
	const float w = 24.0f * scale, h = 30.0f * scale, t = 10.0f * scale;
	const auto at = [&](float x, float y) { return Vector2{c.x + x, c.y + y}; };
	p.FillPolygon({at(-w - 3, t), at(-w * 0.5f, h + 3), at(w * 0.5f, h + 3), at(w + 3, t), at(0, -h - 4)}, kOutline);
	p.FillPolygon({at(-w, t), at(-w * 0.5f, h), at(0, h), at(0, -h)}, mid);
	p.FillPolygon({at(0, h), at(w * 0.5f, h), at(w, t), at(0, -h)}, dark);
	// Painted over both halves, so mid and dark stay visible only between the widest line and the
	// point at -h; the glint must follow it.
	p.FillPolygon({at(-w, t), at(-w * 0.5f, h), at(w * 0.5f, h), at(w, t)}, light);
	p.FillPolygon({at(-w * 0.55f, t + 2), at(-w * 0.3f, h - 3), at(-w * 0.05f, t + 2)}, kShine);
}

void Chest(BitmapPainter& p)
{
	const Color wood = Rgb(150, 90, 40), dark = Rgb(100, 55, 25), gold = Rgb(250, 205, 60);
	p.FillRect({4, 8, 56, 40}, kOutline, 6);
	p.FillRect({7, 11, 50, 22}, wood, 3);
	p.FillRect({7, 35, 50, 11}, dark, 4);
	p.FillRect({4, 31, 56, 5}, gold, 2);
	p.FillRect({26, 22, 12, 16}, kOutline, 3);
	p.FillRect({28, 24, 8, 12}, gold, 2);
	p.FillRect({13, 11, 4, 35}, gold, 1);
	p.FillRect({47, 11, 4, 35}, gold, 1);
}

std::shared_ptr<Engine::SpriteAtlas> Build()
{
	auto atlas = std::make_shared<Engine::SpriteAtlas>("Items");
	const auto item = [&](const char* name, const std::function<void(BitmapPainter&)>& paint) {
		atlas->Draw(name, kSize, kSize, paint, {0.5f, 0.5f}, kPixelsPerUnit);
	};
	// The item names double as template names: ItemTemplates passes its prefab name to Get, so a
	// rename has to be made in both places.
	item("Item_Exp_Small",
	     [](BitmapPainter& p) { Gem(p, 0.6f, Rgb(150, 220, 255), Rgb(70, 160, 255), Rgb(30, 90, 200)); });
	item("Item_Exp_Medium",
	     [](BitmapPainter& p) { Gem(p, 0.8f, Rgb(170, 255, 170), Rgb(60, 210, 90), Rgb(20, 130, 60)); });
	item("Item_Exp_Large",
	     [](BitmapPainter& p) { Gem(p, 1.0f, Rgb(240, 180, 255), Rgb(180, 80, 240), Rgb(110, 30, 170)); });
	item("Item_Chest", Chest);
	item("Item_Glow",
	     [](BitmapPainter& p)
	     {
		     // Two translucent layers: where the smaller ellipse overlaps the larger, the glow is
		     // denser, which fades it toward the edge.
		     p.FillEllipse(p.Center(), {30, 12}, Rgb(255, 255, 255, 60));
		     p.FillEllipse(p.Center(), {18, 7}, Rgb(255, 255, 255, 90));
	     });
	atlas->Pack();
	return atlas;
}
} // namespace

std::shared_ptr<const Engine::Sprite> ItemArt::Get(std::string_view name)
{
	static const std::shared_ptr<Engine::SpriteAtlas> atlas = Build();
	auto sprite = atlas->GetSprite(name);
	if (!sprite)
		Engine::Log::Error("the item art has no sprite '" + std::string(name) + "'");
	return sprite;
}
