#pragma once

#include "Korvo/DB/TableUpgradeData.h"
#include "game/flow/run/BaseEventMessage.h"

/// An upgrade row was clicked.
class Upgrade : public BaseEventMessage
{
public:
	/// The row to buy; null when the gold does not suffice.
	const Korvo::Table::TableUpgradeData* TableData = nullptr;
};
