/*
 * Holds one Stats row as plain numbers: whole counts and flat amounts as int, the remaining stats
 * as float. SetData fills the private fields from text cells, and the const accessors return them
 * by value without clamping, scaling or combining them. Any limit or formula therefore has to be
 * applied by the code that reads the row.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Stats: stat blocks of units, ability levels, buffs and skills, read through their modifier
/// bundles.
class BaseTableStatsData : public ITableData
{
public:
	// Readable from the type alone, as Columns() is, so no row has to exist to learn which table
	// this class belongs to.
	static constexpr std::string_view TableName = "Stats";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableStatsData>>& Columns();
	// Takes the whole row as text, and reports through `errors` because it returns nothing.
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	// Returned as stored: 0 may come from the sheet or from a row that was never filled, and the
	// accessor cannot tell these apart.
	int projCount() const { return _projCount; }
	float knockback() const { return _knockback; }
	float executeProb() const { return _executeProb; }
	float expBonus() const { return _expBonus; }
	float criticalProb() const { return _criticalProb; }
	float moveSpeed() const { return _moveSpeed; }
	float moveSpeedDiv() const { return _moveSpeedDiv; }
	float damageRate() const { return _damageRate; }
	float attackInterval() const { return _attackInterval; }
	float damageReduction() const { return _damageReduction; }
	float projScale() const { return _projScale; }
	float attackRange() const { return _attackRange; }
	float healthRate() const { return _healthRate; }
	// The flat amounts are int while damageRate and healthRate are float, so an expression mixing
	// the two is computed in floating point.
	int damageFlat() const { return _damageFlat; }
	int healthFlat() const { return _healthFlat; }
	float projSpeed() const { return _projSpeed; }
	float effectDuration() const { return _effectDuration; }
	float pickupRange() const { return _pickupRange; }
	float chanceToDodge() const { return _chanceToDodge; }
	float hitRecovery() const { return _hitRecovery; }
	int addProjSide() const { return _addProjSide; }
	int addProjBack() const { return _addProjBack; }
	int addProjArc() const { return _addProjArc; }
	int bounceCount() const { return _bounceCount; }
	int pierceCount() const { return _pierceCount; }
	float damageBonusToFarUnit() const { return _damageBonusToFarUnit; }
	float damageBonusToEliteUnit() const { return _damageBonusToEliteUnit; }
	float criticalDamage() const { return _criticalDamage; }
	int rebirth() const { return _rebirth; }

private:
	// The initialisers matter because built-in numbers have no default value of their own; without
	// them an unfilled row would be read with indeterminate stats.
	int _projCount = 0;
	float _knockback = 0.0f;
	float _executeProb = 0.0f;
	float _expBonus = 0.0f;
	float _criticalProb = 0.0f;
	float _moveSpeed = 0.0f;
	float _moveSpeedDiv = 0.0f;
	float _damageRate = 0.0f;
	float _attackInterval = 0.0f;
	float _damageReduction = 0.0f;
	float _projScale = 0.0f;
	float _attackRange = 0.0f;
	float _healthRate = 0.0f;
	int _damageFlat = 0;
	int _healthFlat = 0;
	float _projSpeed = 0.0f;
	float _effectDuration = 0.0f;
	float _pickupRange = 0.0f;
	float _chanceToDodge = 0.0f;
	float _hitRecovery = 0.0f;
	int _addProjSide = 0;
	int _addProjBack = 0;
	int _addProjArc = 0;
	int _bounceCount = 0;
	int _pierceCount = 0;
	float _damageBonusToFarUnit = 0.0f;
	float _damageBonusToEliteUnit = 0.0f;
	float _criticalDamage = 0.0f;
	int _rebirth = 0;
};

} // namespace Korvo::Table
