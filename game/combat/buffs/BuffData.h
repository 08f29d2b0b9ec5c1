#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/TableBuffData.h"
#include "game/combat/units/DamageTick.h"

class UnitActor;

/// One timed buff a unit holds, under its key. The damage-over-time part it shares with every buff
/// (start time, source, value) is what the holder's per-frame tick reads; the rest is the timing and
/// stacking kept by BuffStatus. Each kind says what happens when it begins and when it ends.
class BuffData : public DamageTick
{
public:
	/// Made at the buff's first add: no time yet, started now.
	BuffData(UnitActor* owner, UnitActor* source, std::string_view key);
	virtual ~BuffData() = default;
	BuffData(const BuffData&) = delete;
	BuffData& operator=(const BuffData&) = delete;

	/// The buff of a key, or null (logged) for a key no buff answers: a typo in the design data
	/// must not end the fight.
	static std::unique_ptr<BuffData> GetBuff(UnitActor* owner, UnitActor* source, std::string_view key);
	/// The keys a buff answers, in the factory's order.
	static std::vector<std::string_view> Keys();

	const std::string& GetKey() const { return m_key; }
	/// A number no other buff made in the process has (from 1).
	std::uint64_t Life() const { return m_life; }
	/// The Buff row of the key, or null when the table lacks it.
	const Korvo::Table::TableBuffData* TableBuffData() const;

	/// Run once when the buff is first added, before its time and value are set.
	virtual void BeginBuff() {}
	/// Run once when the buff leaves its holder, however it leaves.
	virtual void EndBuff() {}

	/// How many times it was added and not yet removed.
	int stack = 0;
	/// Seconds left, and the duration last given.
	float time = 0.0f;
	float maxTime = 0.0f;
	/// The unit that holds it; it owns the buff, so it outlives it.
	UnitActor* const Owner;

private:
	static inline std::uint64_t s_lives = 0;

	std::string m_key;
	const std::uint64_t m_life = ++s_lives;
};
