/*
 * Checks how anchors, pivot, size and offsets become world corners, inside a canvas laid over the
 * 200 x 100 offscreen display. Tests hang elements under the canvas root, change them through the
 * setters and compare the lower-left and upper-right corners in pixels, with y counted upwards.
 * Later tests change the parent, the screen size, the scale or the rotation and expect the
 * elements below to follow.
 */
#include "PlatformFixture.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace
{
class RectTransformTest : public PlatformTest
{
protected:
	void SetUp() override
	{
		PlatformTest::SetUp();
		// The platform has to be started first, since the canvas is measured against its display.
		canvas = Canvas::Create("Canvas");
		root = canvas->GetRectTransform();
	}
	Canvas* canvas = nullptr;
	RectTransform* root = nullptr;
};

void ExpectCorners(const RectTransform* rect, Vector2 min, Vector2 max)
{
	// Corner 0 is the lower left and corner 2 the upper right; together they fix a rectangle that
	// is not rotated.
	const auto corners = rect->GetWorldCorners();
	EXPECT_NEAR(corners[0].x, min.x, 1e-3f);
	EXPECT_NEAR(corners[0].y, min.y, 1e-3f);
	EXPECT_NEAR(corners[2].x, max.x, 1e-3f);
	EXPECT_NEAR(corners[2].y, max.y, 1e-3f);
}
} // namespace

TEST_F(RectTransformTest, AScreenCanvasCoversTheScreenInPixels)
{
	ExpectCorners(root, {0, 0}, {200, 100});
	canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
	// Both axes give the same factor, 200 / 400 = 100 / 200 = 0.5, so it does not matter which one
	// the canvas goes by.
	canvas->referenceResolution = {400, 200};
	canvas->FitToScreen();
	EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
	EXPECT_EQ(root->GetSize(), (Vector2{400, 200})) << "laid out for the reference resolution";
	ExpectCorners(root, {0, 0}, {200, 100});
}

TEST_F(RectTransformTest, AnchorsPivotsAndOffsetsPlaceTheRectangle)
{
	struct Case
	{
		Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
		Vector2 min, max; // expected world corners
	};
	// The size is the span between the anchors plus sizeDelta, and the pivot sits at the anchored
	// position. In the second case the pivot is at (200 - 5, 100 - 5) = (195, 95), and 20 x 10
	// reaches back to (175, 85). In the third the width is 200 - 20 = 180, from 10 to 190.
	const Case cases[] = {
	    // Fixed size at the centre.
	    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {90, 45}, {110, 55}},
	    // Fixed size at the top-right corner, pivot on its own top-right.
	    {{1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5}, {175, 85}, {195, 95}},
	    // Stretched over the width, 10 high, at the bottom.
	    {{0, 0}, {1, 0}, {0.5f, 0}, {-20, 10}, {0, 0}, {10, 0}, {190, 10}},
	    // Stretched both ways with a 5-pixel inset.
	    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0}, {5, 5}, {195, 95}},
	};
	for (const Case& c : cases)
	{
		RectTransform* rect = Element("e", root, {0, 0}, {1, 1});
		rect->SetAnchors(c.anchorMin, c.anchorMax);
		rect->SetPivot(c.pivot);
		rect->SetSizeDelta(c.sizeDelta);
		rect->SetAnchoredPosition(c.anchored);
		ExpectCorners(rect, c.min, c.max);
		EXPECT_EQ(rect->GetAnchoredPosition(), c.anchored);
	}
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndTheOtherStays)
{
	RectTransform* rect = Element("e", root, {0, 0}, {1, 1});
	rect->SetAnchors({0, 0}, {1, 1});
	rect->SetSizeDelta({0, 0});
	rect->SetOffsetMin({10, 20});
	ExpectCorners(rect, {10, 20}, {200, 100});
	// Measured from the upper-right anchor at (200, 100), hence (170, 95); the lower-left corner
	// must not move.
	rect->SetOffsetMax({-30, -5});
	ExpectCorners(rect, {10, 20}, {170, 95});
	EXPECT_EQ(rect->GetOffsetMin(), (Vector2{10, 20}));
	EXPECT_EQ(rect->GetOffsetMax(), (Vector2{-30, -5}));
	// The anchors still span 200, so a width of 50 needs a sizeDelta of -150 on this axis.
	rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
	EXPECT_FLOAT_EQ(rect->GetSize().x, 50.0f);
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentRectangleChanges)
{
	RectTransform* panel = Element("panel", root, {0, 0}, {100, 50});
	RectTransform* corner = Element("corner", panel, {-5, -5}, {10, 10});
	corner->SetAnchors({1, 1}, {1, 1});
	// Set after the anchors, because the value is measured from them.
	corner->SetAnchoredPosition({-5, -5});
	RectTransform* fill = Element("fill", panel, {0, 0}, {0, 0});
	fill->SetAnchors({0, 0}, {1, 1});
	fill->SetSizeDelta({0, 0});
	// The panel covers 50..150 by 25..75. The element's centre is 5 in from its corner (150, 75),
	// at (145, 70), and half its size is 5.
	ExpectCorners(corner, {140, 65}, {150, 75});
	panel->SetSizeDelta({60, 20});
	ExpectCorners(corner, {120, 50}, {130, 60}); // kept in the top-right corner
	ExpectCorners(fill, {70, 40}, {130, 60});    // still filling its parent
	EXPECT_EQ(corner->GetAnchoredPosition(), (Vector2{-5, -5}));
	// A new screen size reaches every level.
	Screen::SetSize(400, 100);
	// The screen's centre moves from x = 100 to 200, so the panel, 60 wide, and its fill now run
	// from 170 to 230.
	canvas->FitToScreen();
	ExpectCorners(fill, {170, 40}, {230, 60});
	Screen::SetSize(kWidth, kHeight);
	canvas->FitToScreen();
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndRotatedElements)
{
	RectTransform* rect = Element("e", root, {0, 0}, {40, 20});
	// Doubled, the element covers 60..140 by 30..70, so x = 139 is just inside and 141 just
	// outside.
	rect->SetLocalScale({2, 2, 1});
	EXPECT_TRUE(rect->ContainsScreenPoint({139, 50}, nullptr));
	EXPECT_FALSE(rect->ContainsScreenPoint({141, 50}, nullptr));
	// A quarter turn makes that 80..120 by 10..90, which takes in (100, 89) and leaves out (139,
	// 50).
	rect->SetLocalEulerAngles({0, 0, 90});
	EXPECT_TRUE(rect->ContainsScreenPoint({100, 89}, nullptr));
	EXPECT_FALSE(rect->ContainsScreenPoint({139, 50}, nullptr));
	// The point is 20 pixels above the centre. Local x now points up and the scale is 2, so it
	// maps to x = 20 / 2 = 10, y = 0.
	const auto local = rect->ScreenToLocal({100, 70}, nullptr);
	ASSERT_TRUE(local);
	EXPECT_NEAR(local->x, 10.0f, 1e-3f);
	EXPECT_NEAR(local->y, 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, AStretchedElementMovedUnderAnotherParentLaysItsChildrenOutForIt)
{
	// Built where it has no rectangle to stretch over (a screen made at the scene root, then
	// placed under the canvas): its top-anchored child must end up at the top.
	auto* screen = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Screen")->GetTransform());
	screen->SetAnchors({0, 0}, {1, 1});
	screen->SetSizeDelta({0, 0});
	RectTransform* title = Element("Title", screen, {0, 0}, {40, 10});
	title->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
	title->SetAnchoredPosition({0, -10});
	screen->SetParent(root, false);
	screen->SetLocalPosition({0, 0, 0});
	ExpectCorners(screen, {0, 0}, {200, 100});
	EXPECT_EQ(title->GetAnchoredPosition(), (Vector2{0, -10}));
	// The top anchor is at (100, 100) and the centre 10 below it, so 40 x 10 gives 80..120 by
	// 85..95.
	ExpectCorners(title, {80, 85}, {120, 95});
}
