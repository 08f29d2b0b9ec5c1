/*
 * Counts the stacks given to one life of a buff, so that Remove takes back no more than Add gave.
 */
#include "game/combat/skills/actions/Zelto/OwnerBuff.h"

#include "game/combat/units/UnitActor.h"

namespace Zelto
{

void OwnerBuff::Add(UnitActor* owner, std::string_view key, float time)
{
	if (!owner || !owner->buffStatus)
		return;
	owner->buffStatus->AddBuff(owner, key, time, 0.0f);
	// Read after the add, which may have begun a new life; 0 means there is none to count on.
	const std::uint64_t life = owner->buffStatus->BuffLife(key);
	if (life == 0)
		return;
	// Stacks given to a life that has ended went with it.
	if (m_key != key || m_life != life)
		m_stacks = 0;
	m_key = key;
	m_life = life;
	++m_stacks;
}

void OwnerBuff::Remove(UnitActor* owner)
{
	// The life is compared before every removal, as taking a stack may end it.
	if (owner && owner->buffStatus)
		for (; m_stacks > 0 && m_life != 0 && owner->buffStatus->BuffLife(m_key) == m_life; --m_stacks)
			owner->buffStatus->RemoveBuff(m_key);
	m_stacks = 0;
	m_life = 0;
}

} // namespace Zelto
