/*
 * Builds buffs from their string keys through one constant table, which GetBuff searches and Keys
 * lists, so the two cannot disagree. A buff keeps its key and uses it later to find its row in the
 * Buff table.
 */
#include "game/combat/buffs/BuffData.h"

#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/combat/buffs/Buff_Berserk.h"
#include "game/combat/buffs/Buff_Burn.h"
#include "game/combat/buffs/Buff_Invincible.h"
#include "game/combat/buffs/Buff_Invisible.h"
#include "game/combat/buffs/Buff_Poison.h"
#include "game/combat/buffs/Buff_StaticField.h"

namespace
{
// Gives every buff class the same function signature, so that one table can hold them all.
template <typename T> std::unique_ptr<BuffData> Make(UnitActor* owner, UnitActor* source, std::string_view key)
{
	return std::make_unique<T>(owner, source, key);
}

using Maker = std::unique_ptr<BuffData> (*)(UnitActor*, UnitActor*, std::string_view);

struct Kind
{
	std::string_view key;
	Maker make;
};

// Add a key here and a row to the Buff sheet together.
constexpr Kind kKinds[] = {
    {"Buff_Poison", Make<Buff_Poison>},
    {"Buff_Burn", Make<Buff_Burn>},
    {"Buff_StaticField_1", Make<Buff_StaticField>},
    {"Buff_StaticField_2", Make<Buff_StaticField>},
    {"Buff_StaticField_3", Make<Buff_StaticField>},
    {"Buff_Berserk_1", Make<Buff_Berserk>},
    {"Buff_Berserk_3", Make<Buff_Berserk>},
    {"Buff_Berserk_5", Make<Buff_Berserk>},
    {"Buff_Berserk_6", Make<Buff_Berserk>},
    {"Buff_Invisible", Make<Buff_Invisible>},
    {"Buff_Invincible", Make<Buff_Invincible>},
};
} // namespace

// The key is copied into m_key, so the caller's string need not outlive the call.
BuffData::BuffData(UnitActor* owner, UnitActor* source, std::string_view key) : Owner(owner), m_key(key)
{
	startTime = Engine::Time::GameTime();
	Source = source;
}

std::unique_ptr<BuffData> BuffData::GetBuff(UnitActor* owner, UnitActor* source, std::string_view key)
{
	// Several keys share a class, such as the three Buff_StaticField ones; the key passed on tells
	// them apart.
	for (const Kind& kind : kKinds)
		if (kind.key == key)
			return kind.make(owner, source, key);
	Engine::Log::Error("no buff has the key '" + std::string(key) + "'; it is not added");
	// Callers must check for null before using the result.
	return nullptr;
}

std::vector<std::string_view> BuffData::Keys()
{
	std::vector<std::string_view> keys;
	// The views point at string literals, so they stay valid after the vector is gone.
	for (const Kind& kind : kKinds)
		keys.push_back(kind.key);
	return keys;
}

const Korvo::Table::TableBuffData* BuffData::TableBuffData() const
{
	return Korvo::Table::Table::Buff::GetData(m_key);
}
