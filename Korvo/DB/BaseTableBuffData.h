#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Buff: timed effects on units.
class BaseTableBuffData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Buff";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableBuffData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& name() const { return _name; }
	int priority() const { return _priority; }
	const std::string& effect() const { return _effect; }
	const std::string& effect_shader() const { return _effect_shader; }
	const std::string& stats() const { return _stats; }

private:
	std::string _name;
	int _priority = 0;
	std::string _effect;
	std::string _effect_shader;
	std::string _stats;
};

} // namespace Korvo::Table
