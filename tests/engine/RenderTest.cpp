/*
 * Drives the renderer through small scenes and judges the result by reading single pixels back. A
 * typical case builds objects with Disc, Box or Element, takes a picture with
 * Display::Instance().Capture() and compares pixels through Near. World (x, y) lands at pixel (100
 * + 10x, 50 - 10y), because bitmap rows count from the top while world and canvas y point up. The
 * layer list, the resource root and the atlas registry are reached through static calls, so a case
 * that changes one resets it before it ends. The layout, painter and atlas cases inspect bitmaps
 * directly, without a captured frame.
 */
#include <filesystem>

#include "PlatformFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/BitmapPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultSprites.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace Engine;

namespace
{
// The display is 200 x 100 pixels; a camera of size 5 shows 20 x 10 world units, 10 pixels each.
class RenderTest : public PlatformTest
{
protected:
	// The base fixture is set up before any object is created. The camera stands at z -10, in
	// front of shapes placed at z 0, and clears to black, so a black pixel in these cases means
	// that nothing visible was drawn there.
	void SetUp() override
	{
		PlatformTest::SetUp();
		GameObject* eye = GameObject::Create("Camera");
		eye->SetTag(Camera::kMainTag);
		eye->GetTransform()->SetPosition({0, 0, -10});
		Camera* camera = eye->AddComponent<Camera>();
		camera->backgroundColor = Color::Black();
	}

	// The position is the centre of the disc and the diameter is in world units, so 2.0 gives a
	// radius of 10 pixels.
	static ShapeRenderer* Disc(Vector3 at, float diameter, Color colour)
	{
		GameObject* object = GameObject::Create("disc");
		object->GetTransform()->SetPosition(at);
		auto* shape = object->AddComponent<ShapeRenderer>();
		shape->size = {diameter, diameter};
		shape->color = colour;
		return shape;
	}

	// The position counts from the parent's centre with y up, and one unit is one pixel on these
	// canvases: {-60, 20} with size {20, 20} covers pixels 30..50 by 20..40.
	static Image* Box(Transform* parent, Vector2 at, Vector2 size, Color colour)
	{
		Image* image = Element("box", parent, at, size)->GetGameObject()->AddComponent<Image>();
		image->color = colour;
		return image;
	}

	// Compares red, green and blue each on its own and leaves alpha out, so a case that cares
	// about opacity must check it separately. The slack absorbs rounding in blends, where half of
	// 255 may come back as 127 or 128.
	static bool Near(Color32 pixel, Color expected, int tolerance = 3)
	{
		const Color32 e = Color32::From(expected);
		return std::abs(pixel.r - e.r) <= tolerance && std::abs(pixel.g - e.g) <= tolerance &&
		       std::abs(pixel.b - e.b) <= tolerance;
	}
};
} // namespace

TEST_F(RenderTest, FrameNIsWrittenAsPngWithTheShapeWhereTheCameraPutsIt)
{
	Disc({3, 1, 0}, 2.0f, Color::Red());
	const std::filesystem::path file = std::filesystem::temp_directory_path() / "korvo-render-test" / "frame.png";
	// A file left by an earlier, aborted run would make the "not before frame 3" check fail.
	std::filesystem::remove(file);
	Screenshot::Request(file.string(), 3);
	Frames(2);
	EXPECT_FALSE(std::filesystem::exists(file)) << "not before frame 3";
	Frames(1);
	ASSERT_TRUE(std::filesystem::exists(file));
	EXPECT_GT(std::filesystem::file_size(file), 100u);
	const auto image = Bitmap::LoadPng(file);
	ASSERT_TRUE(image);
	ASSERT_EQ(image->Width(), kWidth);
	ASSERT_EQ(image->Height(), kHeight);
	// World (3, 1) is pixel (130, 60) from the bottom, (130, 40) from the top; radius 10 pixels.
	EXPECT_TRUE(Near(image->GetPixel(130, 40), Color::Red()));
	// Seven pixels above the centre is still inside the radius of 10; row 28, twelve above, is
	// outside it.
	EXPECT_TRUE(Near(image->GetPixel(130, 33), Color::Red()));
	EXPECT_TRUE(Near(image->GetPixel(130, 28), Color::Black())) << "above the disc";
	EXPECT_TRUE(Near(image->GetPixel(100, 50), Color::Black()));
	EXPECT_EQ(Screenshot::PendingCount(), 0u);
	std::filesystem::remove_all(file.parent_path());
}

TEST_F(RenderTest, SortingLayersAndOrdersDecideWhatIsOnTopAndTheUiIsOverTheWorld)
{
	// Later names draw over earlier ones, so "Unit" lies above "Ground".
	SortingLayer::SetLayers({"Default", "Ground", "Unit"});
	ShapeRenderer* unit = Disc({0, 0, 0}, 4.0f, Color::Blue());
	unit->sortingLayerName = "Unit";
	ShapeRenderer* ground = Disc({0, 0, 0}, 4.0f, Color::Green());
	ground->sortingLayerName = "Ground";
	// The high order is there to lose: the layer is compared first, and the order counts within
	// one layer.
	ground->sortingOrder = 100;
	// Centred on pixel (110, 50) with a radius of 5, so it leaves pixel (95, 50) to the blue disc,
	// whose radius is 20.
	ShapeRenderer* shadow = Disc({1, 0, 0}, 1.0f, Color::White());
	shadow->sortingLayerName = "Unit";
	shadow->sortingOrder = 1;
	Canvas* canvas = Canvas::Create("HUD");
	Box(canvas->GetTransform(), {-60, 20}, {20, 20}, Color::Yellow());
	const auto frame = Display::Instance().Capture();
	ASSERT_TRUE(frame);
	EXPECT_TRUE(Near(frame->GetPixel(95, 50), Color::Blue())) << "a later layer draws over any order";
	EXPECT_TRUE(Near(frame->GetPixel(110, 50), Color::White())) << "a higher order within the layer";
	// The canvas centre is the screen centre: (-60, 20) is pixel (40, 70) from the bottom.
	EXPECT_TRUE(Near(frame->GetPixel(40, 30), Color::Yellow()));
	// The list is shared by the whole process, so it is emptied again for the cases that follow.
	SortingLayer::SetLayers({});
}

TEST_F(RenderTest, RenderersAreListedInTheOrderTheyWereEnabled)
{
	std::vector<Renderer*> discs;
	for (int i = 0; i < 5; ++i)
		discs.push_back(Disc({static_cast<float>(i), 0, 0}, 1.0f, Color::White()));
	// Being disabled takes a renderer out of the list, and being enabled again appends it at the
	// end instead of giving back its old place. That is why disc 1 comes after disc 2 in the
	// expected list.
	discs[1]->SetEnabled(false);
	discs[3]->GetGameObject()->SetActive(false);
	discs[1]->SetEnabled(true);
	// A frame runs before the list is read, so that the destruction has taken effect. discs[4]
	// must not be used from here on.
	GameObject::Destroy(discs[4]->GetGameObject());
	Frames(1);
	const std::vector<Renderer*> expected{discs[0], discs[2], discs[1]};
	EXPECT_EQ(Renderer::EnabledRenderers(), expected);
	// No frame runs between these changes and the check: the list has to be right at once. Disc 3
	// joins at the end, as its object's activation counts as enabling it.
	discs[0]->SetEnabled(false);
	discs[3]->GetGameObject()->SetActive(true);
	EXPECT_EQ(Renderer::EnabledRenderers(), (std::vector<Renderer*>{discs[2], discs[1], discs[3]}));
}

TEST_F(RenderTest, ATranslucentFlatPanelTintsWhatIsBelowAndTheFrameStaysOpaque)
{
	Disc({0, 0, 0}, 8.0f, Color::Blue());
	Canvas* canvas = Canvas::Create("HUD");
	// Covers pixels 80..120 by 30..70, wholly inside the disc's radius of 40 pixels, so the
	// sampled pixel blends with blue and not with the background.
	Box(canvas->GetTransform(), {0, 0}, {40, 40}, Color{1.0f, 0.0f, 0.0f, 0.5f});
	const auto frame = Display::Instance().Capture();
	ASSERT_TRUE(frame);
	EXPECT_TRUE(Near(frame->GetPixel(100, 50), Color{0.5f, 0.0f, 0.5f, 1.0f}, 4)) << "half red over blue";
	EXPECT_EQ(frame->GetPixel(100, 50).a, 255) << "a saved frame has no see-through pixels";
}

TEST_F(RenderTest, SpritesAreTintedAndFlashToTheHitColour)
{
	GameObject* object = GameObject::Create("unit");
	object->GetTransform()->SetPosition({-5, 0, 0});
	auto* sprite = object->AddComponent<SpriteRenderer>();
	sprite->sprite = DefaultSprites::Get("Circle"); // 128 pixels at 100 per unit: 1.28 units
	sprite->color = Color::Blue();
	auto frame = Display::Instance().Capture();
	// World (-5, 0) is pixel (50, 50).
	EXPECT_TRUE(Near(frame->GetPixel(50, 50), Color::Blue()));
	// The blend runs from 0, the sprite's own colour, to 1, the hit colour. Properties stay set
	// between captures, so each step below changes just what it needs.
	sprite->Properties().SetFloat(MaterialPropertyBlock::kHitEffectBlend, 1.0f);
	sprite->Properties().SetColor(MaterialPropertyBlock::kHitEffectColor, Color::Red());
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(50, 50), Color::Red(), 4));
	sprite->Properties().SetFloat(MaterialPropertyBlock::kHitEffectBlend, 0.5f);
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(50, 50), Color{0.5f, 0.0f, 0.5f, 1.0f}, 4)) << "half way to the flash colour";
	// The flash is switched off first, so that the black pixel can be put down to alpha alone.
	sprite->Properties().SetFloat(MaterialPropertyBlock::kHitEffectBlend, 0.0f);
	sprite->Properties().SetFloat(MaterialPropertyBlock::kAlpha, 0.0f);
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(50, 50), Color::Black())) << "alpha 0 hides it";
}

TEST_F(RenderTest, WorldSpritesDrawTheirFillAndTheirAlpha)
{
	GameObject* object = GameObject::Create("marker");
	auto* sprite = object->AddComponent<SpriteRenderer>();
	sprite->sprite = DefaultSprites::Get("White");
	sprite->drawSize = Vector2{4.0f, 4.0f}; // pixels 80..120 by 30..70
	sprite->color = Color::Red();
	sprite->Properties().SetFloat(MaterialPropertyBlock::kAlpha, 0.5f);
	auto frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(100, 50), Color{0.5f, 0.0f, 0.0f, 1.0f}, 4)) << "see-through at half alpha";

	// A quarter sweep from the top, clockwise, shows the top-right quarter only.
	sprite->Properties().SetFloat(MaterialPropertyBlock::kAlpha, 1.0f);
	sprite->fill = {SpriteFill::Method::Radial360, 2, 0.25f, true};
	frame = Display::Instance().Capture();
	// The samples lie 12 pixels from the centre on both axes, one in each of three quarters: top
	// right, top left and bottom right.
	EXPECT_TRUE(Near(frame->GetPixel(112, 38), Color::Red()));
	EXPECT_TRUE(Near(frame->GetPixel(88, 38), Color::Black()));
	EXPECT_TRUE(Near(frame->GetPixel(112, 62), Color::Black()));

	// A vertical fill from the bottom follows the object's turn: turned a quarter to the left,
	// its bottom is on the right.
	sprite->fill = {SpriteFill::Method::Vertical, 0, 0.5f, true};
	// Half of the 40 pixel height, counted from the bottom, is rows 50..70; row 62 is inside and
	// row 38 is not.
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(100, 62), Color::Red()));
	EXPECT_TRUE(Near(frame->GetPixel(100, 38), Color::Black()));
	// A positive turn about z is counter-clockwise on screen, which carries the side that faced
	// down round to the right.
	object->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(112, 50), Color::Red()));
	EXPECT_TRUE(Near(frame->GetPixel(88, 50), Color::Black()));

	sprite->fill.amount = 0.0f;
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(100, 50), Color::Black())) << "an empty fill shows nothing";
}

TEST_F(RenderTest, ImageFillsShowOnlyTheirPart)
{
	Canvas* canvas = Canvas::Create("HUD");
	// A 40 x 40 box centred on the screen: pixels 80..120 by 30..70.
	Image* bar = Box(canvas->GetTransform(), {0, 0}, {40, 40}, Color::Green());
	bar->type = Image::Type::Filled;
	bar->fillMethod = Image::FillMethod::Horizontal;
	// With the origin left at its default the fill grows from the left edge: half of 40 pixels is
	// 80..100, so column 85 is filled and 115 is not.
	bar->SetFillAmount(0.5f);
	auto frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(85, 50), Color::Green()));
	EXPECT_TRUE(Near(frame->GetPixel(115, 50), Color::Black()));
	bar->fillOrigin = 1;
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(85, 50), Color::Black()));
	EXPECT_TRUE(Near(frame->GetPixel(115, 50), Color::Green()));

	// A quarter dial from the top, clockwise: the top-right quarter.
	bar->fillMethod = Image::FillMethod::Radial360;
	// The meaning of the origin number depends on the method: 1 was the right edge for a
	// horizontal fill, and 2 is the top for a radial one.
	bar->fillOrigin = 2;
	bar->SetFillAmount(0.25f);
	frame = Display::Instance().Capture();
	EXPECT_TRUE(Near(frame->GetPixel(112, 38), Color::Green()));
	EXPECT_TRUE(Near(frame->GetPixel(88, 38), Color::Black()));
	EXPECT_TRUE(Near(frame->GetPixel(112, 62), Color::Black()));
	bar->SetFillAmount(0.0f);
	EXPECT_TRUE(bar->VisibleOutline().empty());
	// Amounts above 1 are clamped when they are set, so the getter gives 1 and not 2.
	bar->SetFillAmount(2.0f);
	EXPECT_FLOAT_EQ(bar->GetFillAmount(), 1.0f);
}

TEST_F(RenderTest, TextIsDrawnInItsColourWithRichTags)
{
	Canvas* canvas = Canvas::Create("HUD");
	// The label's rectangle is the whole screen, so it is the alignment that has to centre the
	// text.
	Text* label = Element("label", canvas->GetTransform(), {0, 0}, {200, 100})->GetGameObject()->AddComponent<Text>();
	label->fontSize = 40;
	label->alignment = TextAnchor::MiddleCenter;
	label->text = "<color=#FF0000>RR</color><b>GG</b>";
	label->color = Color::Green();
	const auto frame = Display::Instance().Capture();
	int red = 0, green = 0;
	for (int y = 0; y < kHeight; ++y)
		for (int x = 0; x < kWidth; ++x)
		{
			const Color32 p = frame->GetPixel(x, y);
			// The limits are strict on purpose: a soft glyph edge blended towards black counts as
			// neither colour. The tag must win over the label's green for RR, while the bold GG
			// keeps the label's colour.
			red += p.r > 200 && p.g < 60 ? 1 : 0;
			green += p.g > 200 && p.r < 60 ? 1 : 0;
			if (p.r > 200 || p.g > 200)
			{
				EXPECT_TRUE(x > 40 && x < 160 && y > 20 && y < 80)
				    << "text outside its centred block at " << x << "," << y;
			}
		}
	EXPECT_GT(red, 50);
	EXPECT_GT(green, 50);
}

TEST(TextLayoutTest, TheBlockHoldsTheDescendersOfItsLastLine)
{
	// Sizes where a font's line height is less than its glyphs' height are the ones that cut.
	for (int size : {10, 13, 17, 21, 26, 34, 42})
		for (float spacing : {1.0f, 0.8f})
		{
			SCOPED_TRACE("size " + std::to_string(size) + ", spacing " + std::to_string(spacing));
			TextLayout::Settings settings;
			settings.pixelSize = static_cast<float>(size);
			settings.lineSpacing = spacing;
			const TextLayout::Result block = TextLayout::Render({TextRun{"ground\nmagma"}}, settings);
			ASSERT_TRUE(block.bitmap);
			const int lineHeight = Font::LineHeight(size, Font::Style::Regular);
			// The distance from the first line to the second, rounded to whole pixels: a line
			// height of 21 at spacing 0.8 would give 17. The block must then still have room for a
			// full glyph height below that, even where the spacing squeezes the lines.
			const int spaced = static_cast<int>(std::lround(lineHeight * spacing));
			EXPECT_GE(block.height, spaced + Font::GlyphHeight(size, Font::Style::Regular));
			// Measuring and drawing must agree, or a layout made from the measured size would not
			// fit the bitmap.
			EXPECT_EQ(TextLayout::Measure({TextRun{"ground\nmagma"}}, settings).height, block.height);
			// The g's tails end inside the block: its last row is clear.
			for (int x = 0; x < block.width; ++x)
				EXPECT_EQ(block.bitmap->GetPixel(x, block.height - 1).a, 0) << "cut at x " << x;
		}
}

TEST_F(RenderTest, AnOutlinedTextHasADarkRimRoundItsGlyphs)
{
	Canvas* canvas = Canvas::Create("HUD");
	// The floor is what makes the rim countable. Its grey is about 140 of 255, so it passes
	// neither the white limit of 230 nor the dark limit of 40, whereas the black background would
	// have counted as rim.
	Box(canvas->GetTransform(), {0, 0}, {200, 100}, Color{0.55f, 0.55f, 0.55f, 1.0f}); // a grey floor
	Text* label = Element("label", canvas->GetTransform(), {0, 0}, {200, 100})->GetGameObject()->AddComponent<Text>();
	label->fontSize = 40;
	label->fontStyle = Font::Style::Bold;
	label->alignment = TextAnchor::MiddleCenter;
	label->text = "17";
	label->outlineWidth = 3.0f;
	const auto frame = Display::Instance().Capture();
	int white = 0, dark = 0;
	for (int y = 0; y < kHeight; ++y)
		for (int x = 0; x < kWidth; ++x)
		{
			const Color32 p = frame->GetPixel(x, y);
			white += p.r > 230 && p.g > 230 ? 1 : 0;
			dark += p.r < 40 && p.g < 40 ? 1 : 0;
		}
	EXPECT_GT(white, 50) << "the glyphs";
	EXPECT_GT(dark, white / 3) << "the rim that parts them from the grey";
	const Vector2 drawn = label->DrawnSize();
	EXPECT_GT(drawn.x, label->PreferredSize().x) << "the outline adds to the block";
}

TEST_F(RenderTest, ParticlesAndTrailsDrawAndTrailPointsCanBeShiftedAndCleared)
{
	GameObject* object = GameObject::Create("fx");
	auto* particles = object->AddComponent<ParticleEmitter>();
	particles->ratePerSecond = 0.0f;
	// One burst of 30 at time 0 with no steady rate makes the count exact, and zero speed keeps
	// the particles on the origin, which is pixel (100, 50).
	particles->bursts = {{0.0f, 30}};
	particles->speed = {0.0f, 0.0f};
	particles->size = {1.0f, 1.0f};
	particles->startColor = particles->endColor = Color::Yellow();
	particles->looping = false;
	Frames(1);
	EXPECT_EQ(particles->ParticleCount(), 30);
	EXPECT_TRUE(Near(Display::Instance().Capture()->GetPixel(100, 50), Color::Yellow(), 8));
	Frames(70);
	EXPECT_FALSE(particles->IsAlive()) << "a one-off burst dies out";

	auto* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
	// Long enough that no point expires during the five frames below, each of which adds one point
	// at the new position.
	trail->time = 10.0f;
	for (int x = 0; x <= 4; ++x)
	{
		trail->GetTransform()->SetPosition({static_cast<float>(x), 0, 0});
		Frames(1);
	}
	EXPECT_EQ(trail->PositionCount(), 5);
	trail->ShiftPositions({0, 2, 0});
	EXPECT_FLOAT_EQ(trail->GetPosition(0).y, 2.0f);
	trail->Clear();
	EXPECT_EQ(trail->PositionCount(), 0);
}

TEST(BitmapPainterTest, AShapeCoversWholePixelsAndBlendsOnlyWhereItShould)
{
	// Under a half-transparent green; the circle's middle pixel is covered whole.
	const Color32 under{0, 200, 0, 128};
	struct Case
	{
		Color colour;
		BitmapPainter::Mode mode;
		Color32 middle;
	};
	// Over an alpha of 128, half red gives 0.5 + 0.5 * 128/255 = 0.751, stored as 192. The colours
	// are weighted by their share of that: red 0.5 / 0.751 * 255 = 170, green 0.251 / 0.751 * 200
	// = 67. Erase takes alpha away and leaves the colour channels alone.
	const Case cases[] = {
	    {Color{1, 0, 0, 1}, BitmapPainter::Mode::Over, {255, 0, 0, 255}},
	    {Color{1, 0, 0, 0.5f}, BitmapPainter::Mode::Over, {170, 67, 0, 192}},
	    {Color{1, 0, 0, 1}, BitmapPainter::Mode::Erase, {0, 200, 0, 0}},
	};
	for (const Case& c : cases)
	{
		// A fresh bitmap for each case, since blends would otherwise pile up on the last result.
		Bitmap bitmap(16, 16);
		bitmap.Fill(under);
		BitmapPainter painter(bitmap);
		painter.SetMode(c.mode);
		painter.FillCircle({8, 8}, 5, c.colour);
		EXPECT_EQ(bitmap.GetPixel(8, 8), c.middle) << c.colour.a << " " << static_cast<int>(c.mode);
		EXPECT_EQ(bitmap.GetPixel(0, 0), under) << "outside the shape";
		// The pixel spans rows 12 to 13, and the circle reaches down to 13 just at its middle
		// column, so a sliver of the corner stays bare.
		const Color32 edge = bitmap.GetPixel(8, 12); // 97 % covered
		EXPECT_NE(edge, under);
		EXPECT_NE(edge, c.middle) << "the edge is blended";
	}
}

TEST_F(RenderTest, ASheetDrawnInCodeIsPaintedOnceAndOnlyWhenItsPixelsAreNeeded)
{
	int paintings = 0;
	auto atlas = std::make_shared<SpriteAtlas>("Later");
	{
		const Color green = Color::Green(); // gone before the sheet is painted: held by value
		atlas->Draw("Green", 6, 6,
		            [green, &paintings](BitmapPainter& p)
		            {
			            p.Clear(green);
			            ++paintings;
		            });
	}
	// Packing needs the sizes given to Draw and nothing more, so the rectangles are known while
	// the painters have not run.
	atlas->Pack();
	const auto sprite = atlas->GetSprite("Green");
	ASSERT_TRUE(sprite);
	EXPECT_EQ(sprite->rect.width, 6.0f) << "placed before it is painted";
	EXPECT_EQ(paintings, 0);
	// This first read of a pixel is what runs the painter. The offset of 3 is the middle of the 6
	// x 6 sprite, counted from its place in the sheet.
	const Color32 pixel =
	    sprite->bitmap->GetPixel(static_cast<int>(sprite->rect.x) + 3, static_cast<int>(sprite->rect.y) + 3);
	EXPECT_EQ(pixel, (Color32{0, 255, 0, 255}));
	// Asking for the surface also needs the pixels, but they exist by now and must not be painted
	// again.
	sprite->bitmap->Surface();
	EXPECT_EQ(paintings, 1);
}

TEST_F(RenderTest, AtlasesDrawnInCodeSurviveASaveAndLoadOfTheirSheet)
{
	auto atlas = std::make_shared<SpriteAtlas>("Test");
	atlas->Draw("Red", 10, 20, [](BitmapPainter& p) { p.Clear(Color::Red()); });
	atlas->Draw("Dot", 16, 16, [](BitmapPainter& p) { p.FillCircle(p.Center(), 6.0f, Color::Blue()); }, {0.5f, 0.0f});
	SpriteAtlas::Register(atlas);
	ASSERT_TRUE(SpriteAtlas::FindSprite("Dot"));
	EXPECT_EQ(SpriteAtlas::FindSprite("Dot")->pivot.y, 0.0f);
	const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvo-atlas";
	std::filesystem::create_directories(dir);
	ASSERT_TRUE(atlas->SaveSheet(dir / "Test"));
	// Load looks under the resource root, so the root points at the temporary folder for that one
	// call. It is restored before the assertions, since a failed one would leave the case early
	// with the wrong root.
	const std::filesystem::path saved = Resources::Root();
	Resources::SetRoot(dir);
	auto loaded = SpriteAtlas::Load("Test");
	Resources::SetRoot(saved);
	// The sheet's folder goes before the pixels are checked, so the loaded atlas has to hold them
	// itself.
	std::filesystem::remove_all(dir);
	ASSERT_TRUE(loaded);
	const auto red = loaded->GetSprite("Red");
	ASSERT_TRUE(red);
	EXPECT_EQ(red->rect.width, 10.0f);
	EXPECT_EQ(red->bitmap->GetPixel(static_cast<int>(red->rect.x) + 5, static_cast<int>(red->rect.y) + 10),
	          (Color32{255, 0, 0, 255}));
	const auto dot = loaded->GetSprite("Dot");
	EXPECT_EQ(dot->bitmap->GetPixel(static_cast<int>(dot->rect.x) + 8, static_cast<int>(dot->rect.y) + 8).b, 255);
	// The corner is about 11 pixels from the dot's centre, beyond its radius of 6, so transparency
	// must have survived the file too.
	EXPECT_EQ(dot->bitmap->GetPixel(static_cast<int>(dot->rect.x), static_cast<int>(dot->rect.y)).a, 0);
	SpriteAtlas::Unregister("Test");
	EXPECT_FALSE(SpriteAtlas::FindSprite("Dot"));
}

TEST_F(RenderTest, AScreenshotNotReachedIsReportedWhenTheRunEnds)
{
	Screenshot::Request("/tmp/korvo-never.png", 500);
	Frames(2);
	// Capturing starts after the frames, so the message found can only come from the shutdown,
	// which also has to drop the pending request.
	LogCapture log;
	Application::Instance().Shutdown();
	EXPECT_TRUE(log.Contains("/tmp/korvo-never.png (frame 500) was not written"));
	EXPECT_EQ(Screenshot::PendingCount(), 0u);
}
