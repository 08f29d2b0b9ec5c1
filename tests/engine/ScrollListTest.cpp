/*
 * Tests a list that keeps cells only for the rows in view and reuses them as it scrolls. The list
 * asks its delegate for the row count, the row sizes and the cells; the delegate gets a cell back
 * from the list, which calls the factory when it has none to reuse. After the delegate's data
 * changes, ReloadData must be called to lay the rows out again. Positions count down from the top
 * of the content, while screen y counts up.
 */
#include <set>

#include "PlatformFixture.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollListCell.h"
#include "engine/ui/ScrollListDelegate.h"

using namespace Engine;

namespace
{
class Row : public ScrollListCell
{
public:
	int refreshes = 0;
	void RefreshCellView() override { ++refreshes; }
};

// 100 rows: the first 30 high, the others 20, with 2 of spacing.
class Rows : public Component, public ScrollListDelegate
{
public:
	int count = 100;
	int created = 0;
	int GetNumberOfCells(ScrollList&) override { return count; }
	float GetCellViewSize(ScrollList&, int dataIndex) override { return dataIndex == 0 ? 30.0f : 20.0f; }
	// The factory counts the cells it makes, so a reused cell leaves created unchanged. That is
	// how the tests tell recycling from creation.
	ScrollListCell* GetCellView(ScrollList& list, int, int) override
	{
		return list.GetCellView("row",
		                        [this](Transform* content)
		                        {
			                        ++created;
			                        return GameObject::CreateWith<RectTransform>("row", content)->AddComponent<Row>();
		                        });
	}
};

class ScrollListTest : public PlatformTest
{
protected:
	void SetUp() override
	{
		PlatformTest::SetUp();
		Canvas* canvas = Canvas::Create("Canvas");
		// A 100 x 80 viewport centred on the screen: screen y 10..90.
		RectTransform* viewport = Element("list", canvas->GetTransform(), {0, 0}, {100, 80});
		list = viewport->GetGameObject()->AddComponent<ScrollList>();
		list->spacing = 2.0f;
		rows = GameObject::Create("rows")->AddComponent<Rows>();
		list->SetDelegate(rows);
		// Spacing and delegate are in place before this first layout.
		list->ReloadData();
	}

	// A set compares without regard to cell order, but it would also hide two cells showing the
	// same row.
	std::set<int> Visible() const
	{
		std::set<int> indices;
		for (ScrollListCell* cell : list->ActiveCells())
			indices.insert(cell->dataIndex);
		return indices;
	}

	ScrollList* list = nullptr;
	Rows* rows = nullptr;
};
} // namespace

TEST_F(ScrollListTest, OnlyTheCellsInViewExistAndTheyStackFromTheTop)
{
	// Rows start at 0, 32, 54, 76; the 80-high view shows four of them.
	EXPECT_EQ(Visible(), (std::set<int>{0, 1, 2, 3}));
	EXPECT_EQ(rows->created, 4);
	EXPECT_FLOAT_EQ(list->CellPosition(2), 54.0f);
	EXPECT_FLOAT_EQ(list->ScrollSize(), 30.0f + 99 * 20.0f + 99 * 2.0f - 80.0f);
	// Row 1's top edge sits 32 below the view's top (screen y 90).
	const RectTransform* row1 = list->ActiveCells()[1]->GetRectTransform();
	// Corner 1 is at the top left, corner 0 at the bottom left and corner 2 on the right, so row 1
	// spans screen y 58 down to 38.
	EXPECT_NEAR(row1->GetWorldCorners()[1].y, 90.0f - 32.0f, 1e-3f);
	EXPECT_NEAR(row1->GetWorldCorners()[0].y, 90.0f - 52.0f, 1e-3f);
	EXPECT_NEAR(row1->GetWorldCorners()[2].x - row1->GetWorldCorners()[0].x, 100.0f, 1e-3f) << "as wide as the list";
}

TEST_F(ScrollListTest, ScrollingRecyclesCellsInsteadOfMakingNewOnes)
{
	for (float position = 0.0f; position <= 1500.0f; position += 37.0f)
	{
		list->SetScrollPosition(position);
		for (ScrollListCell* cell : list->ActiveCells())
		{
			const float top = list->CellPosition(cell->dataIndex);
			EXPECT_LT(top, position + 80.0f);
			// Using 20 also suits the taller row 0: it ends at 30, so it is in view only at
			// position 0, not at the next stop, 37.
			EXPECT_GT(top + 20.0f, position) << "only cells in view are kept";
		}
	}
	EXPECT_LE(rows->created, 6) << "a handful of cells serve all hundred rows";
	list->SetScrollPosition(1e9f);
	// The position is clamped to the scroll size, 2128. Row 99 starts at 32 + 98 * 22 = 2188 and
	// ends at 2208, exactly the bottom of the view.
	EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
	EXPECT_TRUE(Visible().count(99));
	list->RefreshActiveCellViews();
	// A count of exactly 1 also shows that scrolling alone did not refresh these cells.
	for (ScrollListCell* cell : list->ActiveCells())
		EXPECT_EQ(static_cast<Row*>(cell)->refreshes, 1);
}

TEST_F(ScrollListTest, AnimatedJumpReachesTheCellOnRealTime)
{
	bool arrived = false;
	Time::SetTimeScale(0.0f); // lists scroll in paused popups
	// The tween's 0.1 seconds end between the third and the eighth default frame. The target works
	// out as 1110 - 2 - 8 = 1100.
	list->JumpToDataIndex(50, 0.1f, 0.0f, true, Ease::InExpo, 0.1f, [&] { arrived = true; });
	EXPECT_TRUE(list->IsJumping());
	Frames(3);
	EXPECT_FALSE(arrived);
	Frames(5);
	EXPECT_TRUE(arrived);
	// Row 50 starts at 30 + 2 + 49 * 22; the gap before it counts, and it lands a tenth of the
	// view below the top.
	EXPECT_NEAR(list->ScrollPosition(), 32.0f + 49 * 22.0f - 2.0f - 8.0f, 1e-3f);
	EXPECT_TRUE(Visible().count(50));
	list->JumpToDataIndex(0);
	EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f) << "at once without a tween time, clamped to the start";
}

TEST_F(ScrollListTest, DraggingScrollsWithTheFingerAndCoasts)
{
	// The drag takes 0.2 seconds and both ends lie within the view's 10..90. The threshold uses up
	// part of the 40 pixels, hence the loose bound of 25 below.
	Script().Drag({100, 30}, {100, 70}, 0.0, 0.2);
	Frames(12);
	const float afterDrag = list->ScrollPosition();
	EXPECT_GT(afterDrag, 25.0f) << "dragged up by about 40 pixels, past the 10-pixel threshold";
	Frames(30);
	EXPECT_GT(list->ScrollPosition(), afterDrag) << "it coasts on after release";
	const float coasted = list->ScrollPosition();
	Frames(240);
	EXPECT_NEAR(list->ScrollPosition(), coasted, 40.0f) << "and slows down";
}

TEST_F(ScrollListTest, ReloadingWithFewerRowsAndADeadDelegate)
{
	list->SetScrollPosition(800.0f);
	rows->count = 3;
	list->ReloadData();
	EXPECT_EQ(Visible(), (std::set<int>{0, 1, 2}));
	// Three rows take 30 + 20 + 20 + 2 * 2 = 74, less than the view's 80, so there is nothing to
	// scroll and the old position of 800 cannot be kept.
	EXPECT_FLOAT_EQ(list->ScrollSize(), 0.0f);
	GameObject::Destroy(rows->GetGameObject());
	Frames(1);
	list->ReloadData();
	EXPECT_EQ(list->NumberOfCells(), 0) << "a destroyed delegate is not called";
}
