/*
 * Keeps one unit's buffs in a vector searched by key and takes each through its begin, countdown
 * and end. An add begins a buff once and afterwards only refreshes it. Removal, expiry and
 * clearing all take the buff out of the vector before its end runs, so an end can call back into
 * the same set without finding itself there.
 */
#include "game/combat/buffs/BuffStatus.h"

#include <algorithm>

#include "engine/Time.h"
#include "game/combat/common/CombatUses.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
// The lambda keeps only a view, so the key's characters must outlive the search.
auto HasKey(std::string_view key)
{
	return [key](const std::unique_ptr<BuffData>& buff) { return buff->GetKey() == key; };
}
} // namespace

void BuffStatus::Install()
{
	IBuffStatus::create = [](UnitActor* owner) { return std::make_unique<BuffStatus>(owner); };
}

BuffStatus::Buffs::iterator BuffStatus::Find(std::string_view key)
{
	return std::find_if(m_buffs.begin(), m_buffs.end(), HasKey(key));
}

BuffData* BuffStatus::GetBuff(std::string_view key) const
{
	const auto found = std::find_if(m_buffs.begin(), m_buffs.end(), HasKey(key));
	return found == m_buffs.end() ? nullptr : found->get();
}

std::uint64_t BuffStatus::BuffLife(std::string_view key) const
{
	const BuffData* buff = GetBuff(key);
	return buff ? buff->Life() : 0;
}

void BuffStatus::AddBuff(UnitActor* source, std::string_view key, float time, float value)
{
	if (!UtilUnit::IsValid(Owner))
		return;
	BuffData* buff = GetBuff(key);
	if (!buff)
	{
		std::unique_ptr<BuffData> made = BuffData::GetBuff(Owner, source, key);
		if (!made)
			return;
		// The pointer is taken before the move empties the owner; the buff itself stays where it
		// is on the heap when the vector grows.
		buff = made.get();
		m_buffs.push_back(std::move(made));
		buff->BeginBuff();
	}
	else if (!buff->Source)
	{
		// Ticks of a buff whose first source is gone would deal nothing while it is kept up.
		buff->Source = source;
	}
	// The time is replaced, not summed: with 2 seconds left, an add of 5 gives 5, and an add of 1
	// gives 1.
	buff->time = time;
	buff->maxTime = time;
	buff->value = value;
	buff->stack += 1;
	CombatUses::Count(CombatUses::Kind::Buff, key);
}

void BuffStatus::RemoveBuff(std::string_view key)
{
	if (!UtilUnit::IsValid(Owner))
		return;
	const auto found = Find(key);
	if (found == m_buffs.end())
		return;
	BuffData& buff = **found;
	buff.stack -= 1;
	// A buff out of time goes whatever its stack: with 3 stacks and a time of 0, the first removal
	// ends it.
	if (buff.stack < 1 || buff.time <= 0.0f)
		End(found);
}

void BuffStatus::RemoveAll()
{
	// Taken out first: an end may add or remove buffs of its own.
	Buffs ending;
	ending.swap(m_buffs);
	m_removeList.clear();
	for (const std::unique_ptr<BuffData>& buff : ending)
		buff->EndBuff();
}

void BuffStatus::OnUpdate()
{
	m_removeList.clear();
	const float delta = Engine::Time::DeltaTime();
	for (const std::unique_ptr<BuffData>& buff : m_buffs)
	{
		buff->time -= delta;
		if (buff->time <= 0.0f)
			m_removeList.push_back(buff->GetKey());
	}
	// By index, with the key copied: an end may change the buffs, and so the list.
	for (size_t i = 0; i < m_removeList.size(); ++i)
	{
		const std::string key = m_removeList[i];
		// Looked up again because an earlier end in this loop may already have removed it.
		if (const auto found = Find(key); found != m_buffs.end())
			End(found);
	}
}

void BuffStatus::End(Buffs::iterator buff)
{
	// The local takes ownership so that the buff lives through its end; the erase destroys only
	// the emptied slot.
	const std::unique_ptr<BuffData> ended = std::move(*buff);
	m_buffs.erase(buff);
	ended->EndBuff();
}
