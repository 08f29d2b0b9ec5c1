#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table AbilityLevel: one level of an ability; an ability's levels are its rows in row order.
class BaseTableAbilityLevelData : public ITableData
{
public:
	static constexpr std::string_view TableName = "AbilityLevel";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableAbilityLevelData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& group() const { return _group; }
	const std::string& icon() const { return _icon; }
	int level() const { return _level; }
	float weight() const { return _weight; }
	const std::string& stats() const { return _stats; }
	const std::string& active() const { return _active; }
	const std::string& skill() const { return _skill; }
	const std::string& type() const { return _type; }
	const std::string& name() const { return _name; }
	const std::string& description() const { return _description; }

private:
	std::string _group;
	std::string _icon;
	int _level = 0;
	float _weight = 0.0f;
	std::string _stats;
	std::string _active;
	std::string _skill;
	std::string _type;
	std::string _name;
	std::string _description;
};

} // namespace Korvo::Table
