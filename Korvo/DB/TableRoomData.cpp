/*
 * Builds the room's modifier bundle; the key must be set first, being its source.
 */
#include "Korvo/DB/TableRoomData.h"

#include "Korvo/DB/Stats/MultiplyModifiers.h"

namespace Korvo::Table
{

void TableRoomData::Initialize()
{
	m_modifiers = MultiplyModifiers(Key(), damageMultiply(), healthMultiply());
}

} // namespace Korvo::Table
