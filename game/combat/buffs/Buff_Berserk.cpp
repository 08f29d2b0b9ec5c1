/*
 * Puts a stat modifier and a pooled effect on a hero when the buff begins and takes both back when
 * it ends. The flag and the effect reference record how far the beginning got, so the end undoes
 * just that much.
 */
#include "game/combat/buffs/Buff_Berserk.h"

#include <exception>

#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/units/HeroActor.h"

const Korvo::Table::TableStatsData* Buff_Berserk::TableStatsData() const
{
	const Korvo::Table::TableBuffData* row = TableBuffData();
	return row ? Korvo::Table::Table::Stats::GetData(row->stats()) : nullptr;
}

void Buff_Berserk::BeginBuff()
{
	if (!dynamic_cast<HeroActor*>(Owner))
		return;
	if (const Korvo::Table::TableBuffData* row = TableBuffData())
		ShowEffect(row->effect());
	const Korvo::Table::TableStatsData* stats = TableStatsData();
	if (!stats || !stats->Modifiers())
	{
		Engine::Log::Error("buff '" + GetKey() + "': no Stats bundle to apply; the rage changes no stat");
		return;
	}
	Owner->AddStatsModifier(*stats->Modifiers());
	m_statsApplied = true;
}

void Buff_Berserk::ShowEffect(const std::string& effect)
{
	// The unchecked cast relies on BeginBuff having returned early for an owner that is not a
	// HeroActor.
	auto* hero = static_cast<HeroActor*>(Owner);
	PoolManager::Pool* pool = PoolManager::Ability();
	if (effect.empty() || !pool)
		return;
	try
	{
		EffectObject = pool->Spawn<Engine::Transform>(effect, hero->offsetSkill.Get());
	}
	catch (const std::exception& error)
	{
		// The failure is logged and goes no further, so BeginBuff still applies the stats when the
		// effect cannot be spawned.
		Engine::Log::Error("buff '" + GetKey() + "': effect '" + effect + "': " + error.what());
	}
}

void Buff_Berserk::EndBuff()
{
	if (m_statsApplied)
	{
		if (const Korvo::Table::TableStatsData* stats = TableStatsData())
			Owner->RemoveStatsModifier(stats->Key());
		// Cleared so that a second end would not take the modifier off again.
		m_statsApplied = false;
	}
	if (PoolManager::Pool* pool = PoolManager::Ability(); pool && EffectObject)
		pool->Despawn(EffectObject.Get());
	EffectObject.Reset();
}
