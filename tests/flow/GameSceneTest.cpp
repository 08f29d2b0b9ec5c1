/*
 * Checks that the "Game" scene comes up with its roots and object pools, and that clones are
 * spawned and returned properly. Each test loads the scene and then initialises the game, which
 * makes the pools usable. The tests compare the pools with the design tables, release and reload
 * the game, and run frames to see effects and range markers go back by themselves. No platform is
 * started here, so nothing is drawn.
 */
#include <string>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/combat/common/Colors.h"
#include "game/combat/common/ShaderKeys.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillPrefabs.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"

using Korvo::Table::Table;

namespace
{
/// A run of the "Game" scene on a fresh device.
class GameSceneTest : public FlowTest
{
protected:
	void SetUp() override
	{
		FlowTest::SetUp();
		GameScenes::Register();
		ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();
	}
};
} // namespace

TEST_F(GameSceneTest, TheSceneHasItsRootsAndFivePoolsUnderThePoolManager)
{
	for (Engine::Transform* root : {GameHierachy::Unit(), GameHierachy::DropItem(), GameHierachy::Effect(),
	                                GameHierachy::UIWorld(), GameHierachy::Bullet(), GameHierachy::Blaze(),
	                                GameHierachy::Room(), GameHierachy::CanvasPopup(), GameHierachy::CanvasDamage()})
		EXPECT_NE(root, nullptr);
	EXPECT_EQ(GameHierachy::Effect()->GetGameObject()->GetName(), "Effect");

	// Pools and names are matched by index, and the same index is the child position expected
	// under the manager. A change of the cloning order therefore means changing both arrays.
	PoolManager::Pool* pools[] = {PoolManager::Unit(), PoolManager::Bullet(), PoolManager::Ability(), PoolManager::UI(),
	                              PoolManager::Effect()};
	const char* names[] = {"UnitPool(Clone)", "BulletPool(Clone)", "AbilityPool(Clone)", "UIPool(Clone)",
	                       "EffectPool(Clone)"};
	Engine::Transform* manager = PoolManager::Instance()->GetTransform();
	for (int i = 0; i < 5; ++i)
	{
		ASSERT_NE(pools[i], nullptr) << names[i];
		EXPECT_EQ(pools[i]->GetGameObject()->GetName(), names[i]);
		EXPECT_EQ(pools[i]->GetTransform()->GetParent(), manager);
		EXPECT_EQ(manager->GetChild(i), pools[i]->GetTransform())
		    << "cloned in the order Unit, Bullet, Ability, UI, Effect";
	}
	// Nothing has been spawned yet, so a parked clone can only come from preloading.
	EXPECT_GT(PoolManager::Effect()->GetSpawner("Effect_Hit")->ParkedCount(), 0u) << "preloaded";
}

// A prefab name in a table without a spawner would otherwise show up only when that unit, item or
// shot is first needed in play.
TEST_F(GameSceneTest, EveryTemplateTheDesignDataNamesHasASpawner)
{
	for (const auto& [key, unit] : *Table::Unit::GetDictionary())
		EXPECT_TRUE(PoolManager::Unit()->IsContains(unit.prefab())) << key << " " << unit.prefab();
	for (const auto& [key, item] : *Table::Item::GetDictionary())
		EXPECT_TRUE(PoolManager::Unit()->IsContains(item.prefab())) << key << " " << item.prefab();
	for (const auto& [key, level] : *Table::SkillLevel::GetDictionary())
	{
		const std::string& shot = level.prefabProj();
		// A shot may live in either pool, and an empty name is accepted for levels that have no
		// projectile.
		const bool pooled = PoolManager::Bullet()->IsContains(shot) || PoolManager::Ability()->IsContains(shot);
		EXPECT_TRUE(shot.empty() || pooled) << key << " " << shot;
	}
	EXPECT_TRUE(PoolManager::Ability()->IsContains(Table::Buff::GetData("Buff_Berserk_1")->effect()));
	for (const char* effect :
	     {"Effect_Death", "Effect_Hit", "Effect_Spawn", "Effect_Reflect", "Effect_ProjDeath", "Effect_Rebirth",
	      "Effect_Heal", "Effect_Hide", SkillPrefabs::RANGE_CIRCLE, SkillPrefabs::RANGE_BOX})
		EXPECT_TRUE(PoolManager::Effect()->IsContains(effect)) << effect;
	for (const char* text : {"UIDamageText", "UICriticalText", "UIExecutionText", "UIInvincibleText", "UIHealText"})
		EXPECT_TRUE(PoolManager::UI()->IsContains(text)) << text;
}

TEST_F(GameSceneTest, ReleaseReturnsEveryCloneInUse)
{
	// Both raw pointers can still be read after the release, because clones are switched off and
	// parked rather than destroyed.
	auto* hit = PoolManager::Effect()->Spawn<EffectObject>("Effect_Hit", GameHierachy::Effect());
	auto* slime = PoolManager::Unit()->Spawn<Engine::Transform>("Monster_Normal_001", GameHierachy::Unit());
	ASSERT_NE(hit, nullptr);
	ASSERT_NE(slime, nullptr);
	Game::Instance()->Release();
	EXPECT_FALSE(hit->GetGameObject()->IsActiveSelf());
	EXPECT_FALSE(slime->GetGameObject()->IsActiveSelf());
	EXPECT_EQ(PoolManager::Unit()->GetSpawner("Monster_Normal_001")->InUseCount(), 0u);
}

TEST_F(GameSceneTest, AReloadBuildsNewPools)
{
	// The Ref follows the pool's lifetime: it turns false when loading the scene again destroys
	// the old pool.
	Engine::Ref<PoolManager::Pool> first = PoolManager::Unit();
	Game::Instance()->Release();
	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
	EXPECT_FALSE(first) << "the old pools went with the old scene";
	Game::Instance()->Init();
	ASSERT_NE(PoolManager::Unit(), nullptr);
	EXPECT_NE(PoolManager::Unit(), first.Get());
}

TEST_F(GameSceneTest, EffectsPlayUnderTheEffectRootAndReturnAfterTheirLifetime)
{
	EffectObject* hit = UtilEffect::Spawn("Effect_Hit", {3.0f, 4.0f, 0.0f});
	ASSERT_NE(hit, nullptr);
	EXPECT_EQ(hit->GetTransform()->GetParent(), GameHierachy::Effect());
	EXPECT_EQ(hit->GetTransform()->GetPosition(), Engine::Vector3(3.0f, 4.0f, 0.0f));
	// The cast drops any part of a frame, so the checks leave a margin: two frames before the
	// computed end the effect is still active, and two frames after it the effect is gone.
	const int frames = static_cast<int>(hit->lifeTime / Engine::Application::kHeadlessFrameTime);
	Frames(frames - 2);
	EXPECT_TRUE(hit->GetGameObject()->IsActiveSelf());
	Frames(4);
	EXPECT_FALSE(hit->GetGameObject()->IsActiveSelf()) << "back in the Effect pool";
	EXPECT_FALSE(PoolManager::Effect()->IsSpawned(hit));

	Engine::Transform* target = Engine::GameObject::Create("Target")->GetTransform();
	// With a target the effect hangs under that transform instead of the Effect root, so it moves
	// along with it.
	EffectObject* heal = UtilEffect::Spawn("Effect_Heal", target, {1.0f, 0.0f, 0.0f});
	ASSERT_NE(heal, nullptr);
	EXPECT_EQ(heal->GetTransform()->GetParent(), target);

	Engine::LogCapture log;
	// An unknown name gives null and a log message, so callers have to be ready for null.
	EXPECT_EQ(UtilEffect::Spawn("Effect_Nothing", Engine::Vector3::Zero()), nullptr);
	EXPECT_TRUE(log.Contains("NotFoundPoolException: Effect_Nothing"));
}

TEST_F(GameSceneTest, RangeMarkersTakeTheirTeamColourAndReleaseThemselvesWhenFilled)
{
	auto* marker = PoolManager::Effect()->Spawn<RangeCircle>(SkillPrefabs::RANGE_CIRCLE, GameHierachy::Effect());
	ASSERT_NE(marker, nullptr);
	ASSERT_TRUE(marker->SpriteRenderer);
	// A reference to the renderer's own block, so the later reads see the values the marker writes
	// while it fills.
	const Engine::MaterialPropertyBlock& properties = marker->SpriteRenderer->Properties();

	// The numbers are checked one by one below: an angle of 90, a size of 2 that becomes the
	// scale, a turn of 45 degrees and 0.5 seconds to fill.
	marker->Init(Team::Player2, RangeType::Circle, 90.0f, 2.0f, 45.0f, 0.5f);
	EXPECT_EQ(marker->SpriteRenderer->color, Colors::red);
	EXPECT_EQ(properties.GetColor(ShaderKeys::RANGE_FLOW), Colors::red);
	EXPECT_FLOAT_EQ(properties.GetFloat(ShaderKeys::RANGE_ANGLE), 90.0f);
	EXPECT_EQ(marker->GetTransform()->GetLocalScale(), Engine::Vector3(2, 2, 2));
	EXPECT_NEAR(marker->GetTransform()->GetLocalEulerAngles().z, 45.0f, 1e-3f);
	// The fallback of -1 tells a fill that was set to 0 from one that was never set.
	EXPECT_FLOAT_EQ(properties.GetFloat(ShaderKeys::DURATION, -1.0f), 0.0f);
	// Twenty frames fall inside the half second, so the fill lies strictly between 0 and 1. Twenty
	// more carry it past the end.
	Frames(20);
	const float filling = properties.GetFloat(ShaderKeys::DURATION);
	EXPECT_GT(filling, 0.0f);
	EXPECT_LT(filling, 1.0f);
	Frames(20);
	EXPECT_FALSE(marker->GetGameObject()->IsActiveSelf()) << "filled, then back in the Effect pool";

	auto* box = PoolManager::Effect()->Spawn<RangeCircle>(SkillPrefabs::RANGE_BOX, GameHierachy::Effect());
	ASSERT_NE(box, nullptr);
	box->InitRectangle(Team::Player1, 10.0f, 5.0f, 0.0f, 0.0f);
	EXPECT_EQ(box->SpriteRenderer->color, Colors::green);
	// Lengths of 10 and 5 give a drawn size of 2 by 1, a fifth of each.
	EXPECT_EQ(box->SpriteRenderer->drawSize, Engine::Vector2(2.0f, 1.0f));
	// With a time of 0 the box is full at once. Being full does not release it here, unlike the
	// timed circle above.
	EXPECT_FLOAT_EQ(box->SpriteRenderer->Properties().GetFloat(ShaderKeys::DURATION), 1.0f);
	Frames(60);
	EXPECT_TRUE(box->GetGameObject()->IsActiveSelf()) << "without a time it stays until released";
	box->Release();
	EXPECT_FALSE(box->GetGameObject()->IsActiveSelf());
}
