#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/combat/units/DamageTick.h"

class UnitActor;

/// The timed buffs of one unit, as the unit sees them. The buffs implement it and install the
/// factory (BuffStatus::Install); while it is empty units hold no buffs.
class IBuffStatus
{
public:
	using Factory = std::function<std::unique_ptr<IBuffStatus>(UnitActor* owner)>;

	/// Makes a unit's buff set when the unit first wakes.
	static inline Factory create;

	virtual ~IBuffStatus() = default;

	/// Once a frame: counts the buffs down and ends those whose time ran out.
	virtual void OnUpdate() = 0;
	/// Ends every buff.
	virtual void RemoveAll() = 0;
	/// Adds (or restacks) the buff of a key for `time` seconds with `value`.
	virtual void AddBuff(UnitActor* source, std::string_view key, float time, float value) = 0;
	/// Takes one stack off the buff of a key; it ends when none is left.
	virtual void RemoveBuff(std::string_view key) = 0;
	virtual bool HasBuff(std::string_view key) const = 0;
	/// Which life of the buff of a key is held: a number that no other buff ever made had, the
	/// same from its first add until it ends; 0 while the unit does not hold it. A skill that
	/// gave stacks to one life must not take stacks from a later one.
	virtual std::uint64_t BuffLife(std::string_view key) const = 0;
	/// The held buff of a key as a damage tick, or null when the unit does not hold it.
	virtual DamageTick* FindDamageTick(std::string_view key) = 0;
};
