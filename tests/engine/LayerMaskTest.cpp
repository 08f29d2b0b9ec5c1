/*
 * Layer names are looked up in both directions and combined into bit masks. The names are state
 * held by the runtime, so the test resets it first for a known start and again at the end to show
 * that game names go while engine names stay.
 */
#include "engine/LayerMask.h"
#include "EngineFixture.h"
#include "engine/Log.h"

using namespace Engine;

TEST(LayerMaskTest, EngineLayersAreNamedAndGameLayersAreNamedLater)
{
	Runtime::Instance().Reset();
	EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
	EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
	EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
	EXPECT_EQ(LayerMask::NameToLayer("Player1"), -1);
	EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";

	ASSERT_TRUE(LayerMask::SetLayerName(6, "Player1"));
	ASSERT_TRUE(LayerMask::SetLayerName(11, "Location"));
	EXPECT_EQ(LayerMask::NameToLayer("Location"), 11);
	EXPECT_EQ(LayerMask::LayerToName(6), "Player1");
	EXPECT_EQ(LayerMask::GetMask({"Player1", "Location"}), (1u << 6) | (1u << 11));
	LogCapture log;
	// An unknown name adds no bit and is logged; the known one still counts, leaving 64.
	EXPECT_EQ(LayerMask::GetMask({"Player1", "Nowhere"}), 1u << 6);
	EXPECT_TRUE(log.Contains("Nowhere"));
	EXPECT_FALSE(LayerMask::SetLayerName(7, "Player1")) << "one layer per name";
	EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
	EXPECT_EQ(LayerMask::LayerToName(40), "");

	Runtime::Instance().Reset();
	EXPECT_EQ(LayerMask::NameToLayer("Location"), -1);
	EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}
