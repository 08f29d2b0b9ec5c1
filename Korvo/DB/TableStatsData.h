#pragma once

#include <optional>

#include "Korvo/DB/BaseTableStatsData.h"
#include "Korvo/DB/ITable.h"
#include "Korvo/DB/Stats/StatModifiers.h"

namespace Korvo::Table
{

/// A stat block. Its modifier bundle is built once when the table loads; the first modifier of each kind is
/// what a unit takes as that stat's base value, so the flat columns come before the rates.
class TableStatsData : public BaseTableStatsData
{
public:
	using BaseTableStatsData::BaseTableStatsData;

	void Initialize() override;
	/// The bundle, sourced by the row key; null before Initialize.
	const StatModifiers* Modifiers() const { return m_modifiers ? &*m_modifiers : nullptr; }

private:
	std::optional<StatModifiers> m_modifiers;
};

using TableStats = ITable<TableStatsData>;

} // namespace Korvo::Table
