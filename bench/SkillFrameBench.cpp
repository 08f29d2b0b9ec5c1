// Cost of one frame of a busy room: 300 monsters and 2,000 projectiles in flight between four
// walls, with the skills of the units checking their conditions every frame. The projectiles
// bounce for ever and pierce everything (the monsters cannot die), so the whole crowd keeps
// moving, reflecting and hitting; each frame runs the physics step its time is due. The figure to
// read is "min", the fastest of nine repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "Korvo/DB/Table.h"
#include "bench/AimReporter.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/combat/common/Layers.h"
#include "game/combat/scene/CombatRegistry.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/skills/SkillObjectProj.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitTemplates.h"

using namespace Engine;
using Korvo::Table::Table;

namespace
{
// Half the side of the square room, centred on the origin. Walls are 1 thick and centred at 20
// from the middle, so their inner faces lie at 19.5; units and shots are placed within 19.
constexpr float kHalfRoom = 20.0f;

// The key must name a row of the unit table whose prefab carries a UnitActor, since both are used
// directly. The tables and the registry therefore have to be set up first, as Room does.
UnitActor* Unit(const char* key, Team team, Vector3 at)
{
	GameObject* object = Templates::Instantiate(UnitTemplates::kFolder + Table::Unit::GetData(key)->prefab());
	auto* unit = object->GetComponent<UnitActor>();
	unit->Init(key, 1, team);
	unit->SetPosition(at);
	return unit;
}

/// The room: walls, a floor, the registry, the pools, the hero with its machine gun, monsters
/// that never fall, and projectiles that never end.
class Room
{
public:
	Room(int monsters, int projectiles)
	{
		Log::SetConsoleEnabled(false);
		Runtime::Instance().Reset();
		Table::Init();
		CombatRegistry::Register();
		// The bullet root set here is the parent handed to every projectile below, and the one
		// whose children BM_RoomFrame counts.
		auto* roots = GameObject::Create("GameHierachy")->AddComponent<GameHierachy>();
		roots->bullet = GameObject::Create("Bullet")->GetTransform();
		roots->effect = GameObject::Create("Effect")->GetTransform();
		auto* resources = GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
		resources->bulletPool = "Prefab/Pool/BulletPool";
		resources->ability = "Prefab/Pool/AbilityPool";
		resources->effectPool = "Prefab/Pool/EffectPool";
		resources->uiPool = "Prefab/Pool/UIPool";
		resources->unitPool = "Prefab/Pool/UnitPool";
		GameObject::Create("PoolManager")->AddComponent<PoolManager>()->Initialize();
		GameObject::Create("UnitManager")->AddComponent<UnitManager>();
		NavMeshBuildSources floor;
		floor.AddRectangle({-kHalfRoom, -kHalfRoom, 2 * kHalfRoom, 2 * kHalfRoom});
		NavMesh::Build(floor);
		// Sides 0 and 1 are the vertical walls at x = -20 and 20, sides 2 and 3 the horizontal
		// ones at y = -20 and 20. Side 1, for example, stands at (20, 0) with size 1 by 40.
		for (int side = 0; side < 4; ++side)
		{
			GameObject* wall = GameObject::Create("Wall");
			wall->SetLayer(Layers::Wall());
			const bool vertical = side < 2;
			const float at = side % 2 ? kHalfRoom : -kHalfRoom;
			wall->GetTransform()->SetPosition(vertical ? Vector2(at, 0) : Vector2(0, at));
			wall->AddComponent<BoxCollider2D>()->SetSize(vertical ? Vector2(1, 2 * kHalfRoom)
			                                                      : Vector2(2 * kHalfRoom, 1));
		}
		hero = Unit("Unit_1", Team::Player1, {0, 0, 0});
		hero->AddActiveSkill("Skill_101", 1);
		// The fixed seed gives each repetition the same crowd. Monsters draw from the sequence
		// before the shots do, so the shots of a room without monsters start in other places than
		// those of a room with 300.
		std::mt19937 random(7);
		std::uniform_real_distribution<float> coordinate(-kHalfRoom + 1, kHalfRoom - 1);
		std::uniform_real_distribution<float> angle(0.0f, 360.0f);
		for (int i = 0; i < monsters; ++i)
		{
			UnitActor* monster = Unit("Unit_101", Team::Player2, {coordinate(random), coordinate(random), 0});
			// Base health and current HP are raised to the same billion; raising just one would
			// leave the two out of step.
			monster->stats.Health().BaseValue = 1e9f;
			monster->SetCurrentHp(1000000000);
			monster->stats.DamageReduction().BaseValue = 1.0f;
		}
		const auto* shot = Table::SkillLevel::GetData("Skill_101", 1);
		for (int i = 0; i < projectiles; ++i)
		{
			const Vector2 direction = Vector2::Right().Rotated(angle(random));
			ProjParam param = UtilProj::GetParam(*shot, 1, 1.0f, 0.0f, 1000.0f, 1000000, 1000000, Team::Player2,
			                                     {coordinate(random), coordinate(random), 0},
			                                     {direction.x, direction.y, 0.0f}, GameHierachy::Bullet(), nullptr);
			UtilProj::Create(hero, param);
		}
		// One frame outside the timing, so that first-frame work, such as the pending starts of
		// the objects just made, is not measured.
		Application::Instance().RunFrame(Application::kHeadlessFrameTime);
	}
	~Room() { Application::Instance().Shutdown(); }

	UnitActor* hero = nullptr;
};

void BM_RoomFrame(benchmark::State& state)
{
	Room room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
	Application& application = Application::Instance();
	for (auto _ : state)
		application.RunFrame(Application::kHeadlessFrameTime);
	// Only active shots count, so a figure below the number asked for shows that some have ended
	// and the frames were lighter than intended. It is read before the room's destructor shuts the
	// application down.
	int live = 0;
	for (Transform* shot : GameHierachy::Bullet()->Children())
		live += shot->GetGameObject()->IsActiveSelf();
	state.counters["projectiles"] = live;
	state.counters["frames/s"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
/// The fastest of the repetitions: on a shared machine the others measure the neighbours too.
double Fastest(const std::vector<double>& times)
{
	return *std::min_element(times.begin(), times.end());
}

// The second and third sets leave out one side of the crowd, which helps to tell the cost of the
// monsters from that of the projectiles. Aims looks results up by the names built from these
// argument names, the repetition count and "min", so a change here must be made there too.
BENCHMARK(BM_RoomFrame)
    ->ArgNames({"monsters", "projectiles"})
    ->Args({300, 2000})
    ->Args({300, 0})
    ->Args({0, 2000})
    ->Args({1000, 5000})
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void Aims(const AimReporter& reporter)
{
	const auto frame = [&](const char* crowd, const char* what, double aim, const char* aimText)
	{
		// Gives, for example, "BM_RoomFrame/monsters:300/projectiles:2000/repeats:9_min". A run
		// that is not found, as when a filter left it out, prints nothing.
		const std::string name = std::string("BM_RoomFrame/") + crowd + "/repeats:9_min";
		if (const benchmark::BenchmarkReporter::Run* run = reporter.Find(name))
		{
			// The adjusted time is in the benchmark's own unit, milliseconds as registered above,
			// so it compares directly with the aim. The comparison is strict: exactly 1.0 ms
			// misses an aim of 1.0.
			const double ms = run->GetAdjustedRealTime();
			AimReporter::Print(what, ms, "ms", aimText, ms < aim);
		}
	};
	frame("monsters:300/projectiles:2000", "a room frame, 300 monsters and 2,000 projectiles (fastest)", 1.0,
	      "under 1 ms");
	frame("monsters:1000/projectiles:5000", "a room frame, 1,000 monsters and 5,000 projectiles (fastest)", 4.0,
	      "under 4 ms");
}
} // namespace

int main(int argc, char** argv)
{
	return RunWithAims(argc, argv, Aims);
}
