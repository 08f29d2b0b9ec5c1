#pragma once

#include <optional>

#include "Korvo/DB/BaseTableEnemyLevelData.h"
#include "Korvo/DB/ITable.h"
#include "Korvo/DB/Stats/StatModifiers.h"

namespace Korvo::Table
{

/// A row of the table EnemyLevel; its damage and health bonuses are a modifier bundle built when the table loads.
class TableEnemyLevelData : public BaseTableEnemyLevelData
{
public:
	using BaseTableEnemyLevelData::BaseTableEnemyLevelData;

	void Initialize() override;
	/// Mul on Damage by damageMultiply and on Health by healthMultiply, sourced by the row key; null before
	/// Initialize.
	const StatModifiers* Modifiers() const { return m_modifiers ? &*m_modifiers : nullptr; }

private:
	std::optional<StatModifiers> m_modifiers;
};

using TableEnemyLevel = ITable<TableEnemyLevelData>;

} // namespace Korvo::Table
