#include <gtest/gtest.h>

#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "game/combat/Team.h"
#include "game/flow/App.h"
#include "game/flow/Game.h"
#include "game/flow/GameScenes.h"
#include "game/flow/World.h"

namespace
{
class StartupTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Engine::Runtime::Instance().Reset();
		GameScenes::Register();
	}
	void TearDown() override { Engine::Application::Instance().Shutdown(); }
};
} // namespace

TEST_F(StartupTest, BootGoesThroughTitleIntoGameWithTheTablesLoaded)
{
	Engine::LogCapture log;
	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(GameScenes::kFirstScene));
	EXPECT_TRUE(log.Contains("[AppRuntime] Initialize"));
	EXPECT_NE(Korvo::Table::Table::Room::GetData(1, 1), nullptr);
	for (int frame = 0; frame < 30; ++frame)
		Engine::Application::Instance().RunFrame(Engine::Application::kHeadlessFrameTime);
	EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Game");
	EXPECT_TRUE(Game::IsValid());
	EXPECT_TRUE(App::IsValid()) << "App survives the scene loads";
	const std::string text = log.Text();
	EXPECT_LT(text.find("[Scene] Title"), text.find("[Scene] Game"));
	EXPECT_EQ(log.Count("Not Find"), 0);
}

TEST(WorldTest, ProjectileTimeScaleDefaultsToOne)
{
	EXPECT_FLOAT_EQ(World::GetProjTimeScale(Team::Player3), 1.0f);
	World::SetProjTimeScale(Team::Player2, 0.5f);
	EXPECT_FLOAT_EQ(World::GetProjTimeScale(Team::Player2), 0.5f);
	World::SetProjTimeScale(Team::Player2, 1.0f);
}
