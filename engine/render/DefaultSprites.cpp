/*
 * Builds one atlas of shapes drawn in code and serves its sprites by name. The first lookup
 * through Find builds and registers the atlas, and later ones reuse it; Get adds only an error
 * line for a missing name.
 */
#include "engine/render/DefaultSprites.h"

#include "engine/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine
{

namespace
{
std::shared_ptr<SpriteAtlas> Build()
{
	auto atlas = std::make_shared<SpriteAtlas>("Engine");
	const Color white = Color::White();
	atlas->Draw("White", 8, 8, [=](BitmapPainter& p) { p.Clear(white); });
	// The centre is at 64, so radius 63 leaves one pixel for the soft edge.
	atlas->Draw("Circle", 128, 128, [=](BitmapPainter& p) { p.FillCircle(p.Center(), 63.0f, white); });
	atlas->Draw("Ring", 128, 128, [=](BitmapPainter& p) { p.FillRing(p.Center(), 63.0f, 53.0f, white); });
	atlas->Draw("Panel", 48, 48,
	            [=](BitmapPainter& p) {
		            // The rounding ends 13 pixels in from the sprite's edge, within the 16-pixel
		            // borders, so stretching the middle does not bend the corners.
		            p.FillRect({1, 1, 46, 46}, white, 12.0f);
	            },
	            {0.5f, 0.5f}, 100.0f, {16, 16, 16, 16});
	atlas->Draw("Knob", 64, 64,
	            [=](BitmapPainter& p)
	            {
		            p.FillCircle(p.Center(), 31.0f, Color{0.75f, 0.75f, 0.75f, 1.0f});
		            // Laid over the grey disc, leaving a grey rim from radius 26 to 31; the order
		            // matters.
		            p.FillCircle(p.Center(), 26.0f, white);
	            });
	atlas->Draw("Checkmark", 64, 64,
	            [=](BitmapPainter& p) {
		            p.StrokePolyline({{12, 34}, {26, 18}, {52, 48}}, 9.0f, white);
	            });
	atlas->Draw("JoystickBase", 256, 256,
	            [=](BitmapPainter& p)
	            {
		            p.FillCircle(p.Center(), 126.0f, white.WithAlpha(0.25f));
		            // The stroke covers 119 to 125, within the disc of 126, and blends with it to
		            // an alpha of 0.85.
		            p.StrokeCircle(p.Center(), 122.0f, 6.0f, white.WithAlpha(0.8f));
	            });
	atlas->Draw("JoystickHandle", 128, 128,
	            [=](BitmapPainter& p)
	            {
		            p.FillCircle(p.Center(), 62.0f, white.WithAlpha(0.85f));
		            p.StrokeCircle(p.Center(), 58.0f, 4.0f, Color{0.6f, 0.6f, 0.6f, 1.0f});
	            });
	SpriteAtlas::Register(atlas);
	return atlas;
}
} // namespace

std::shared_ptr<const Sprite> DefaultSprites::Find(std::string_view name)
{
	// Built once, on the first call. Nothing that Build runs may call Find, as the static is still
	// being initialised then.
	static const std::shared_ptr<SpriteAtlas> atlas = Build();
	return atlas->GetSprite(name);
}

std::shared_ptr<const Sprite> DefaultSprites::Get(std::string_view name)
{
	auto sprite = Find(name);
	// The null is still returned after logging, so callers must handle it.
	if (!sprite)
		Log::Error("no engine sprite '" + std::string(name) + "'");
	return sprite;
}

} // namespace Engine
