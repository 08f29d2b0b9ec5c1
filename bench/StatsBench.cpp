// A stat bundle swap on a unit with 25 stats, as an ability level-up does it: the old level's
// bundle removed, the new one added (HP kept at its fraction), then every stat read once.
#include <benchmark/benchmark.h>

#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/combat/units/UnitActor.h"

namespace
{
StatModifiers LevelBundle(const char* source, float step)
{
	StatModifiers bundle;
	for (int kind = 0; kind < Stats::kCount; ++kind)
		bundle.Add(static_cast<StatsType>(kind),
		           StatModifier(step * (kind % 3 + 1), kind % 2 ? StatModType::Mul : StatModType::Add, source));
	return bundle;
}

void BM_StatBundleSwap(benchmark::State& state)
{
	Engine::Log::SetConsoleEnabled(false);
	Engine::Runtime::Instance().Reset();
	UnitActor* unit = Engine::GameObject::Create("Hero")->AddComponent<UnitActor>();
	unit->stats.Init(*Korvo::Table::Table::Stats::GetData("Stats_1")->Modifiers());
	unit->UpdateStatsEffect(true);
	// Other bundles the hero carries: upgrades and a few abilities.
	for (const char* source : {"Upgrade_1", "Upgrade_2", "Upgrade_3", "Ability_A", "Ability_B"})
		unit->AddStatsModifier(LevelBundle(source, 0.05f));
	const StatModifiers levels[2] = {LevelBundle("Ability_C_1", 0.1f), LevelBundle("Ability_C_2", 0.2f)};
	const char* sources[2] = {"Ability_C_1", "Ability_C_2"};
	unit->AddStatsModifier(levels[0]);
	int current = 0;
	for (auto _ : state)
	{
		unit->RemoveStatsModifier(sources[current]);
		current = 1 - current;
		unit->AddStatsModifier(levels[current]);
		float sum = 0.0f;
		for (int kind = 0; kind < Stats::kCount; ++kind)
			sum += unit->stats[static_cast<StatsType>(kind)];
		benchmark::DoNotOptimize(sum);
	}
	Engine::Application::Instance().Shutdown();
}
} // namespace

BENCHMARK(BM_StatBundleSwap);
BENCHMARK_MAIN();
