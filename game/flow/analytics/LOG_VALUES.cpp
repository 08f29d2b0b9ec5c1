/*
 * Puts both numbers through zero padding: index 3 and level 7 give "10.03 Room Cleared 07".
 */
#include "game/flow/analytics/LOG_VALUES.h"

#include "game/flow/analytics/LogText.h"

std::string LOG_VALUES::_10_A_Room_Cleared_B_(int index, int roomLevel)
{
	return "10." + LogText::Padded(index, 2) + " Room Cleared " + LogText::Padded(roomLevel, 2);
}
