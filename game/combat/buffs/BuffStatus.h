// game/combat/buffs: timed buffs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/buffs/BuffData.h"
#include "game/combat/buffs/IBuffStatus.h"

/// A unit's timed buffs, at most one per key. Adding a held buff again restarts its time at the
/// new duration, takes the new value and raises its stack; the time counts down every frame, and
/// a buff ends when it runs out, when removals bring its stack below 1, or when all are removed.
/// Every buff that leaves runs its end, whatever state its holder is in by then: a rage bundle or
/// a hidden look must never outlast its buff.
class BuffStatus : public IBuffStatus
{
public:
	using Buffs = std::vector<std::unique_ptr<BuffData>>;

	explicit BuffStatus(UnitActor* owner) : Owner(owner) {}

	/// Makes units hold BuffStatus from now on.
	static void Install();

	/// The held buffs, in the order they were first added.
	const Buffs& BuffDatas() const { return m_buffs; }
	/// The held buff of a key, or null.
	BuffData* GetBuff(std::string_view key) const;
	bool HasBuff(std::string_view key) const override { return GetBuff(key) != nullptr; }
	std::uint64_t BuffLife(std::string_view key) const override;

	/// Nothing while the owner is not valid. The source and start time stay those of the first
	/// add, unless that source's life has ended: then the new one takes over.
	void AddBuff(UnitActor* source, std::string_view key, float time, float value) override;
	/// One stack less; the buff ends when no stack is left or its time is out. Nothing while the
	/// owner is not valid.
	void RemoveBuff(std::string_view key) override;
	void RemoveAll() override;
	void OnUpdate() override;
	DamageTick* FindDamageTick(std::string_view key) override { return GetBuff(key); }

	UnitActor* const Owner;

private:
	Buffs::iterator Find(std::string_view key);
	/// Takes the buff out of the table, then runs its end.
	void End(Buffs::iterator buff);

	Buffs m_buffs;
	/// Keys whose time ran out this frame.
	std::vector<std::string> m_removeList;
};
