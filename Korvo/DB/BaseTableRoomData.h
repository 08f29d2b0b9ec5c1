/*
 * Holds one room row as typed fields that outside code can read through getters but not write. A
 * new row starts with zeros, false, empty strings and empty lists, and SetData passes it to the
 * shared codec to be filled from text cells.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Room: the rooms of each chapter; room n of a chapter is the chapter's n-th row.
class BaseTableRoomData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Room";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableRoomData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	int chapter() const { return _chapter; }
	int level() const { return _level; }
	float damageMultiply() const { return _damageMultiply; }
	float healthMultiply() const { return _healthMultiply; }
	const std::string& prefab() const { return _prefab; }
	const std::string& name() const { return _name; }
	bool boss() const { return _boss; }
	float warmSpawn() const { return _warmSpawn; }
	float warmInterval() const { return _warmInterval; }
	float interval() const { return _interval; }
	int minSpawnCount() const { return _minSpawnCount; }
	int maxSpawnCount() const { return _maxSpawnCount; }
	int endKillCount() const { return _endKillCount; }
	// The list getters return references into the row, so a reference must not outlive it; copy
	// the list if it has to.
	const std::vector<std::string>& spawns() const { return _spawns; }
	const std::vector<float>& weights() const { return _weights; }
	const std::vector<int>& levels() const { return _levels; }
	const std::vector<std::string>& specialUnits() const { return _specialUnits; }
	const std::vector<int>& specialAmounts() const { return _specialAmounts; }
	const std::vector<int>& specialConds() const { return _specialConds; }
	const std::vector<int>& specialLevels() const { return _specialLevels; }

private:
	int _chapter = 0;
	int _level = 0;
	float _damageMultiply = 0.0f;
	float _healthMultiply = 0.0f;
	std::string _prefab;
	std::string _name;
	bool _boss = false;
	float _warmSpawn = 0.0f;
	float _warmInterval = 0.0f;
	float _interval = 0.0f;
	int _minSpawnCount = 0;
	int _maxSpawnCount = 0;
	int _endKillCount = 0;
	// These three lists form the column group "spawns". They are separate vectors, so an index
	// taken from one is in range for the others only where their sizes agree.
	std::vector<std::string> _spawns;
	std::vector<float> _weights;
	std::vector<int> _levels;
	// These four lists form the group "specials", separate from "spawns"; an index into one group
	// says nothing about the other.
	std::vector<std::string> _specialUnits;
	std::vector<int> _specialAmounts;
	std::vector<int> _specialConds;
	std::vector<int> _specialLevels;
};

} // namespace Korvo::Table
