#pragma once

#include <optional>

#include "Korvo/DB/BaseTableRoomData.h"
#include "Korvo/DB/ITable.h"
#include "Korvo/DB/Stats/StatModifiers.h"

namespace Korvo::Table
{

/// A row of the table Room; its damage and health bonuses are a modifier bundle built when the table loads.
class TableRoomData : public BaseTableRoomData
{
public:
	using BaseTableRoomData::BaseTableRoomData;

	void Initialize() override;
	/// Mul on Damage by damageMultiply and on Health by healthMultiply, sourced by the row key; null before
	/// Initialize.
	const StatModifiers* Modifiers() const { return m_modifiers ? &*m_modifiers : nullptr; }

private:
	std::optional<StatModifiers> m_modifiers;
};

using TableRoom = ITable<TableRoomData>;

} // namespace Korvo::Table
