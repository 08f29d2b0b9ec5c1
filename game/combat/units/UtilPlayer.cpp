/*
 * Reads the experience a level needs from its UserLevel row, as a float.
 */
#include "game/combat/units/UtilPlayer.h"

#include "Korvo/DB/Table.h"

float UtilPlayer::FindNeedExp(int level)
{
	const Korvo::Table::TableUserLevelData* row = Korvo::Table::Table::UserLevel::GetData(level);
	return row ? static_cast<float>(row->exp()) : 2147483648.0f;
}
