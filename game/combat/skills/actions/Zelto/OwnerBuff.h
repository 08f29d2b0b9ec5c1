#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class UnitActor;

namespace Zelto
{

/// The stacks of one buff that one skill put on its owner, so that the skill can take back
/// exactly what it gave: each add restacks the buff, and a removal takes a single stack only.
/// Two skills may give the same key: the stacks are counted on the life of the buff they went
/// to, so once that life has ended nothing is taken from a later one another skill began.
class OwnerBuff
{
public:
	/// Adds (or restacks) the buff of `key` on `owner` for `time` seconds, value 0.
	void Add(UnitActor* owner, std::string_view key, float time);
	/// Takes every stack this one added and still held off `owner`; the buff ends unless another
	/// source holds it too.
	void Remove(UnitActor* owner);

private:
	std::string m_key;
	/// The buff's life the stacks went to (IBuffStatus::BuffLife).
	std::uint64_t m_life = 0;
	int m_stacks = 0;
};

} // namespace Zelto
