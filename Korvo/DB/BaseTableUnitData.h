/*
 * Holds one Unit row, filled from text cells by SetData and read through const accessors. Texts
 * and the skill list are handed out by reference into the row, the grade and the flag by value.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/MonsterGrade.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Unit: the hero "Unit_1" and the monsters.
class BaseTableUnitData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Unit";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableUnitData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& name() const { return _name; }
	const std::string& prefab() const { return _prefab; }
	const std::string& image() const { return _image; }
	// Text, not a stats row: a caller that needs the numbers has to look them up itself.
	const std::string& stats() const { return _stats; }
	MonsterGrade type() const { return _type; }
	bool knockbackImmune() const { return _knockbackImmune; }
	const std::string& baseSkill() const { return _baseSkill; }
	const std::vector<std::string>& skills() const { return _skills; }
	const std::string& loot() const { return _loot; }

private:
	std::string _name;
	std::string _prefab;
	std::string _image;
	std::string _stats;
	// Value-initialised, so an unfilled row has a defined grade.
	MonsterGrade _type = MonsterGrade{};
	bool _knockbackImmune = false;
	std::string _baseSkill;
	// Starts empty, so looping over the skills of an unfilled row does nothing.
	std::vector<std::string> _skills;
	std::string _loot;
};

} // namespace Korvo::Table
