#include "game/combat/skills/actions/Zelto/OwnerBuff.h"

#include "game/combat/units/UnitActor.h"

namespace Zelto
{

void OwnerBuff::Add(UnitActor* owner, std::string_view key, float time)
{
	if (!owner || !owner->buffStatus)
		return;
	// A buff that ran out took the stacks given before with it.
	if (m_key != key || !owner->buffStatus->HasBuff(key))
		m_stacks = 0;
	m_key = key;
	owner->buffStatus->AddBuff(owner, key, time, 0.0f);
	if (owner->buffStatus->HasBuff(key))
		++m_stacks;
}

void OwnerBuff::Remove(UnitActor* owner)
{
	if (owner && owner->buffStatus)
		for (; m_stacks > 0 && owner->buffStatus->HasBuff(m_key); --m_stacks)
			owner->buffStatus->RemoveBuff(m_key);
	m_stacks = 0;
}

} // namespace Zelto
