#pragma once

#include <string>
#include <string_view>

class UnitActor;

namespace Zelto
{

/// The stacks of one buff that one skill put on its owner, so that the skill can take back
/// exactly what it gave: each add restacks the buff, and a removal takes a single stack only.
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
	int m_stacks = 0;
};

} // namespace Zelto
