/*
 * Captures the row's key and multipliers in a bundle; later changes need another Initialize.
 */
#include "Korvo/DB/TableEnemyLevelData.h"

#include "Korvo/DB/Stats/MultiplyModifiers.h"

namespace Korvo::Table
{

void TableEnemyLevelData::Initialize()
{
	m_modifiers = MultiplyModifiers(Key(), damageMultiply(), healthMultiply());
}

} // namespace Korvo::Table
