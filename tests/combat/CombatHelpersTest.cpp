/*
 * Checks the small helpers combat is built on: random draws, team and template lookups,
 * cancellation, layers and area masks, and the GameConfig asset. The plain tests call static
 * functions directly, while the fixtures start the engine and some register the combat names
 * first. Some of what is tested is shared by the whole process, namely the draw function, the
 * random seed and the resource root, so FixedDraw and GameConfigTest put back what they replace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Korvo/DB/Table.h"
#include "engine/EngineFixture.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/SortingLayer.h"
#include "game/combat/common/AreaMasks.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/Layers.h"
#include "game/combat/common/Masks.h"
#include "game/combat/common/SortingLayers.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/common/UtilTask.h"
#include "game/combat/scene/CombatRegistry.h"
#include "game/combat/scene/UtilNavMesh.h"
#include "game/combat/units/Prefabs.h"
#include "game/combat/units/UtilPlayer.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
/// Replaces the draw of every probability test for one test.
class FixedDraw
{
public:
	// The previous function is saved before it is replaced and comes back in the destructor, so
	// the fixed draw lasts as long as its scope, even when an assertion leaves the test early.
	explicit FixedDraw(float draw) : m_saved(UtilRandom::method)
	{
		// Captured by value, as the function is called long after the constructor's parameter is
		// gone.
		UtilRandom::method = [draw] { return draw; };
	}
	~FixedDraw() { UtilRandom::method = m_saved; }

private:
	RandomMethod m_saved;
};
} // namespace

TEST(UtilRandomTest, WeightedDrawsWalkTheWeightsInOrder)
{
	struct Case
	{
		std::vector<float> weights;
		float draw;
		int expected;
	} cases[] = {
	    {{1, 0, 3}, 0.25f, 2}, // r = 1: index 0 is skipped, as 1 is not greater than 1
	    {{1, 0, 3}, 0.2f, 0},  {{1, 1, 1}, 0.5f, 1}, {{0, 0, 0}, 0.5f, 2}, {{2, 2}, 1.0f, 1},
	};
	// The draw is scaled by the sum of the weights, then each weight is taken off until one is
	// greater than the rest. For {1, 1, 1} and 0.5 that is 1.5, then 0.5, so index 1. When no
	// weight is ever greater, as with all zeros or a draw of 1.0, the last index is the answer.
	for (const Case& c : cases)
	{
		FixedDraw draw(c.draw);
		EXPECT_EQ(UtilRandom::Range(c.weights), c.expected) << "draw " << c.draw;
	}
	// 0.9 x 3 = 2.7 passes the first two weights and leaves 0.7, which falls in the third.
	FixedDraw draw(0.9f);
	const std::vector<std::string> names{"a", "b", "c"};
	EXPECT_EQ(UtilRandom::Range(names, {1, 1, 1}), "c");
}

TEST(UtilRandomTest, ExamPassesUpToAndIncludingItsProbability)
{
	for (const auto& [drawn, passes] : {std::pair{0.0f, true}, {0.3f, true}, {0.30001f, false}, {1.0f, false}})
	{
		FixedDraw draw(drawn);
		EXPECT_EQ(UtilRandom::Exam(0.3f), passes) << drawn;
	}
	FixedDraw draw(1.0f);
	EXPECT_TRUE(UtilRandom::Exam(1.0f));
	EXPECT_FALSE(UtilRandom::Exam(0.0f));
}

TEST(UtilRandomTest, ASeedRepeatsTheDrawsAndShufflesKeepTheElements)
{
	const auto run = []
	{
		// Seeding inside the lambda puts both runs at the same start. The shuffle and the point
		// draw one after the other, so both runs must keep the same order to agree.
		Engine::Random::InitState(42);
		std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
		UtilRandom::Shuffle(list);
		const Engine::Vector2 point = UtilRandom::GetOnUnitCircle(2.0f, 3.0f);
		return std::pair{list, point};
	};
	const auto [first, point] = run();
	const auto [second, again] = run();
	EXPECT_EQ(first, second);
	EXPECT_EQ(point, again);
	std::vector<int> sorted = first;
	std::sort(sorted.begin(), sorted.end());
	EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
	// The small margin allows for rounding in the sine, cosine and length of the point.
	EXPECT_GE(point.Magnitude(), 2.0f - 1e-5f);
	EXPECT_LE(point.Magnitude(), 3.0f + 1e-5f);
	EXPECT_NEAR(UtilRandom::onUnitCircle().Magnitude(), 1.0f, 1e-5f);
}

TEST(UtilUnitTest, EnemiesOfEachTeam)
{
	EXPECT_EQ(UtilUnit::GetEnemy(Team::Player1), Team::Player2);
	EXPECT_EQ(UtilUnit::GetEnemy(Team::Player2), Team::Player1);
	// Player3 has no opposing side: the lookup hands back the team itself, and IsEnemy is false
	// for it.
	EXPECT_EQ(UtilUnit::GetEnemy(Team::Player3), Team::Player3);
	EXPECT_TRUE(UtilUnit::IsPlayer(Team::Player1));
	EXPECT_TRUE(UtilUnit::IsEnemy(Team::Player2));
	EXPECT_FALSE(UtilUnit::IsEnemy(Team::Player3));
	EXPECT_FALSE(UtilUnit::IsValid(nullptr));
}

TEST(PrefabsTest, MonsterTemplateNamesGiveTheirUnitKeys)
{
	// Everything from the first space on is cut before the lookup, so the number of a copied
	// template does not matter. A name without a unit gives an empty key rather than an error.
	EXPECT_EQ(Prefabs::Convert("Monster_Elite_002 (3)"), "Unit_104");
	EXPECT_EQ(Prefabs::Convert("Monster_Normal_010"), "Unit_110");
	EXPECT_EQ(Prefabs::Convert("Monster_Normal_003"), "");
	EXPECT_EQ(Prefabs::Convert(""), "");
	// The space is the first character, so nothing is left in front of it.
	EXPECT_EQ(Prefabs::StripSurfix(" leading"), "");
}

TEST(UtilPlayerTest, TheNeedOfALevelBeyondTheLastRowCannotBeMet)
{
	Korvo::Table::Table::Init();
	const auto* first = Korvo::Table::Table::UserLevel::GetData(1);
	ASSERT_NE(first, nullptr);
	EXPECT_FLOAT_EQ(UtilPlayer::FindNeedExp(1), static_cast<float>(first->exp()));
	// 2147483648 is 2^31, which is also what the largest int becomes as a float, since a float
	// cannot hold 2147483647 exactly.
	EXPECT_FLOAT_EQ(UtilPlayer::FindNeedExp(100000), 2147483648.0f);
}

TEST(UtilTaskTest, RefreshCancelsTheRunningSource)
{
	// Starts empty, so the first Refresh has nothing to cancel and only creates a source.
	std::optional<Engine::CancellationTokenSource> source;
	const Engine::CancellationToken first = UtilTask::Refresh(source);
	const Engine::CancellationToken second = UtilTask::Refresh(source);
	EXPECT_TRUE(first.IsCancellationRequested());
	EXPECT_FALSE(second.IsCancellationRequested());
	UtilTask::Cancel(source);
	// The token still answers after its source has been reset, so a routine may hold on to it.
	EXPECT_TRUE(second.IsCancellationRequested());
	EXPECT_FALSE(source.has_value());
	// The optional is already empty here, and cancelling again has to be accepted.
	UtilTask::Cancel(source);
}

class LayersTest : public EngineTest
{
};

TEST_F(LayersTest, TeamLayersCarryTheTeamNumbers)
{
	// Looking up layers, areas and sorting layers by name works from what is registered, so this
	// comes before the checks.
	CombatRegistry::Register();
	EXPECT_EQ(Layers::Player1(), static_cast<int>(Team::Player1));
	EXPECT_EQ(Layers::Player2(), static_cast<int>(Team::Player2));
	EXPECT_EQ(Layers::Player3(), static_cast<int>(Team::Player3));
	EXPECT_EQ(Layers::IgnoreRaycast(), 2);
	EXPECT_EQ(Engine::LayerMask::NameToLayer("Wall"), Layers::Wall());
	EXPECT_EQ(Engine::LayerMask::NameToLayer("DropItem"), Layers::DropItem());
	EXPECT_EQ(Engine::LayerMask::NameToLayer("Location"), Layers::Location());
	// Layers 6, 7 and 10 give 64 + 128 + 1024 = 1216.
	EXPECT_EQ(Masks::AllPlayer(), (1 << 6) | (1 << 7) | (1 << 10));
	EXPECT_EQ(Masks::Wall(), 1 << Layers::Wall());
	// The order of the arguments matters: the first mask must contain all bits of the second.
	EXPECT_TRUE(Layers::Has(Masks::AllPlayer(), Masks::Player2()));
	EXPECT_FALSE(Layers::Has(Masks::Player2(), Masks::AllPlayer()));

	// Each mask is one bit shifted by the area's index, so the Player area with index 3 has mask
	// 8.
	EXPECT_EQ(AreaMasks::Walkable(), 1);
	EXPECT_EQ(AreaMasks::NotWalkable(), 2);
	EXPECT_EQ(AreaMasks::Jump(), 4);
	EXPECT_EQ(AreaMasks::Player(), 8);
	EXPECT_EQ(Engine::NavMesh::GetAreaFromName("Player"), 3);

	EXPECT_LT(SortingLayers::Default(), SortingLayers::Ground());
	EXPECT_LT(SortingLayers::Ground(), SortingLayers::Unit()) << "units are drawn over the ground";
	EXPECT_TRUE(Engine::SortingLayer::IsValid("Prop"));
}

TEST_F(LayersTest, SamplingWithoutANavigationMeshKeepsThePoint)
{
	// Filled with other numbers first, so the check can tell a copied input from an output left
	// untouched.
	Engine::Vector3 out{9, 9, 9};
	EXPECT_FALSE(UtilNavMesh::Sample({1, 2, 0}, 3.0f, out));
	EXPECT_EQ(out, Engine::Vector3(1, 2, 0));
}

class GameConfigTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		CombatRegistry::Register();
	}
	void TearDown() override
	{
		// The root outlives the test, and the tests here point it at temporary folders. Without
		// this, later tests would look for their assets in a folder that is gone.
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		EngineTest::TearDown();
	}
};

TEST_F(GameConfigTest, TheAssetOverridesTheDefaults)
{
	const GameConfig defaults;
	EXPECT_FLOAT_EQ(GameConfig::DropItemMoveTime(), defaults.dropItemMoveTime)
	    << "the shipped asset holds the defaults";
	EXPECT_FLOAT_EQ(GameConfig::DelayInvincibleShow(), 0.4f);
	EXPECT_FALSE(GameConfig::UseOverridedKnockbackMagnitude());

	TempFolder folder;
	folder.Write("GameConfig.json", R"({"type": "GameConfig", "fields": {"blazeTicks": 0.5, "thunderRange": 12}})");
	// The shipped asset has already been read above, so setting the root must also make the config
	// load again. Otherwise BlazeTicks would keep its earlier value.
	Engine::Resources::SetRoot(folder.Path());
	EXPECT_FLOAT_EQ(GameConfig::BlazeTicks(), 0.5f);
	EXPECT_FLOAT_EQ(GameConfig::ThunderRange(), 12.0f);
	EXPECT_FLOAT_EQ(GameConfig::SprayTicks(), 1.0f) << "a field the asset leaves out keeps its default";
}

TEST_F(GameConfigTest, WithoutTheAssetTheDefaultsAnswer)
{
	TempFolder folder;
	Engine::Resources::SetRoot(folder.Path());
	EXPECT_FLOAT_EQ(GameConfig::KnockbackDuration(), 0.25f);
	EXPECT_FLOAT_EQ(GameConfig::OverridedKnockbackMagnitude(), 2.0f);
}

TEST_F(GameConfigTest, TheDropCurveAndTheStarEaseComeFromTheAsset)
{
	EXPECT_GT(GameConfig::AnimationCurveForDropItem().Length(), 0) << "the shipped asset carries a flight curve";
	EXPECT_GT(GameConfig::AnimationCurveForDropItem().Evaluate(0.0f), 0.0f) << "an item starts moving at once";
	EXPECT_EQ(GameConfig::UIStarFadeEase(), Engine::Ease::Linear);

	TempFolder folder;
	// Equal values at both ends make the curve flat, so 0.5 is expected at 0.3 whatever the
	// interpolation.
	folder.Write("GameConfig.json", R"({"type": "GameConfig", "fields": {
		"animationCurveForDropItem": [{"time": 0, "value": 0.5}, {"time": 1, "value": 0.5}],
		"uiStarFadeEase": "OutQuad"}})");
	Engine::Resources::SetRoot(folder.Path());
	EXPECT_FLOAT_EQ(GameConfig::AnimationCurveForDropItem().Evaluate(0.3f), 0.5f);
	EXPECT_EQ(GameConfig::UIStarFadeEase(), Engine::Ease::OutQuad);

	folder.Write("GameConfig.json", R"({"type": "GameConfig", "fields": {"uiStarFadeEase": "Wobbly"}})");
	// The path is the same as before, but setting it again is what makes the rewritten asset be
	// read.
	Engine::Resources::SetRoot(folder.Path());
	// Opened before the first read, because the asset is loaded, and the bad name reported, when a
	// value is asked for.
	Engine::LogCapture log;
	EXPECT_EQ(GameConfig::UIStarFadeEase(), Engine::Ease::Linear);
	// A second read of the same config, so the counts below would show a message repeated at every
	// access.
	EXPECT_FLOAT_EQ(GameConfig::BlazeTicks(), 1.0f);
	EXPECT_EQ(log.Count("uiStarFadeEase"), 1) << "named once, not at every read";
	EXPECT_EQ(log.Count("built-in defaults"), 1);
}
