// Start-up cost of the tables and the cost of a stat read after a change.
#include <benchmark/benchmark.h>

#include "Korvo/DB/Stats/Stat.h"
#include "Korvo/DB/Table.h"
#include "engine/Resources.h"

using namespace Korvo::Table;

namespace
{
void LoadAll()
{
	benchmark::DoNotOptimize(Table::Ability::GetTable());
	benchmark::DoNotOptimize(Table::AbilityLevel::GetTable());
	benchmark::DoNotOptimize(Table::ActiveAbility::GetTable());
	benchmark::DoNotOptimize(Table::Buff::GetTable());
	benchmark::DoNotOptimize(Table::Choice::GetTable());
	benchmark::DoNotOptimize(Table::Define::GetTable());
	benchmark::DoNotOptimize(Table::EnemyLevel::GetTable());
	benchmark::DoNotOptimize(Table::Item::GetTable());
	benchmark::DoNotOptimize(Table::Projectile::GetTable());
	benchmark::DoNotOptimize(Table::RetryBooster::GetTable());
	benchmark::DoNotOptimize(Table::Room::GetTable());
	benchmark::DoNotOptimize(Table::Skill::GetTable());
	benchmark::DoNotOptimize(Table::SkillLevel::GetTable());
	benchmark::DoNotOptimize(Table::SpawnLevel::GetTable());
	benchmark::DoNotOptimize(Table::Stats::GetTable());
	benchmark::DoNotOptimize(Table::Unit::GetTable());
	benchmark::DoNotOptimize(Table::Upgrade::GetTable());
	benchmark::DoNotOptimize(Table::UserLevel::GetTable());
	benchmark::DoNotOptimize(Table::Weapon::GetTable());
}

/// Table::Init as the application runs it at start-up: the five indexed tables are loaded from disk first.
void BM_TableInitCold(benchmark::State& state)
{
	for (auto _ : state)
	{
		state.PauseTiming();
		Table::Unload();
		state.ResumeTiming();
		Table::Init();
	}
	state.counters["rooms"] = static_cast<double>(Table::Room::GetDictionary()->Count());
}
BENCHMARK(BM_TableInitCold)->Unit(benchmark::kMillisecond);

/// Table::Init again once the tables are cached: only the position indexes are rebuilt.
void BM_TableInitIndexes(benchmark::State& state)
{
	Table::Unload();
	Table::Init();
	for (auto _ : state)
		Table::Init();
}
BENCHMARK(BM_TableInitIndexes)->Unit(benchmark::kMicrosecond);

/// Every one of the 19 tables read from its asset and initialised.
void BM_ColdLoadAllTables(benchmark::State& state)
{
	for (auto _ : state)
	{
		state.PauseTiming();
		Table::Unload();
		state.ResumeTiming();
		LoadAll();
	}
}
BENCHMARK(BM_ColdLoadAllTables)->Unit(benchmark::kMillisecond);

void BM_LookupByKeyAndPosition(benchmark::State& state)
{
	Table::Unload();
	Table::Init();
	for (auto _ : state)
	{
		benchmark::DoNotOptimize(Table::Stats::GetData("Stats_20406"));
		benchmark::DoNotOptimize(Table::Room::GetData(3, 17));
	}
}
BENCHMARK(BM_LookupByKeyAndPosition);

Stat TwentyModifiers()
{
	Stat stat(10.0f);
	const StatModType kinds[] = {StatModType::Add, StatModType::Sub, StatModType::PerAdd, StatModType::Mul,
	                             StatModType::Div};
	for (int i = 0; i < 20; ++i)
		stat.Add(StatModifier(0.01f * static_cast<float>(i + 1), kinds[i % 5], "Source_" + std::to_string(i % 4)));
	return stat;
}

/// One modifier removed and added again, then the value read: the recomputation over 20 modifiers.
void BM_StatReadAfterChange(benchmark::State& state)
{
	Stat stat = TwentyModifiers();
	const StatModifier changing(0.25f, StatModType::Mul, "Buff_Berserk_1");
	stat.Add(changing);
	for (auto _ : state)
	{
		stat.Remove(changing);
		stat.Add(changing);
		benchmark::DoNotOptimize(stat.Value());
	}
}
BENCHMARK(BM_StatReadAfterChange);

/// A read with nothing changed: the cached value.
void BM_StatReadCached(benchmark::State& state)
{
	Stat stat = TwentyModifiers();
	for (auto _ : state)
		benchmark::DoNotOptimize(stat.Value());
}
BENCHMARK(BM_StatReadCached);
} // namespace

int main(int argc, char** argv)
{
	Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
