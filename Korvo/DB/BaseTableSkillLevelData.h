/*
 * Holds one SkillLevel row as typed values. Text cells enter through SetData, land in the private
 * fields, and are read back through const accessors, so code holding a const row cannot change it.
 * Columns() is a static member, which lets it form pointers to the private fields while the list
 * of columns stays independent of any row. The fields start at zero, false or empty, so a row that
 * has not been filled can still be read with defined results.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/AbilityTarget.h"
#include "Korvo/DB/ActiveCondition.h"
#include "Korvo/DB/CrowdControl.h"
#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/RangeType.h"
#include "Korvo/DB/SpawnPoint.h"
#include "Korvo/DB/SpawnPos.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table SkillLevel: one level of a skill; a skill's levels are its rows in row order.
class BaseTableSkillLevelData : public ITableData
{
public:
	// Belongs to the class rather than to a row, so code that has only the type, such as a
	// template, can get the table name at compile time.
	static constexpr std::string_view TableName = "SkillLevel";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableSkillLevelData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	// Text accessors return references into this row. They must not outlive it, and a later
	// SetData may change the text behind them.
	const std::string& group() const { return _group; }
	// Numbers, flags and enumeration values are returned by value, so a caller's copy stays as it
	// was when the row is filled again.
	int level() const { return _level; }
	const std::string& skillName() const { return _skillName; }
	const std::string& className() const { return _className; }
	const std::string& prefabProj() const { return _prefabProj; }
	ActiveCondition condition() const { return _condition; }
	float conditionValue() const { return _conditionValue; }
	AbilityTarget target() const { return _target; }
	float value() const { return _value; }
	bool isAttack() const { return _isAttack; }
	bool isSiblicide() const { return _isSiblicide; }
	bool isDestroyable() const { return _isDestroyable; }
	bool applyIntervalStats() const { return _applyIntervalStats; }
	const std::string& buff() const { return _buff; }
	float interval() const { return _interval; }
	float duration() const { return _duration; }
	int piercing() const { return _piercing; }
	int bounce() const { return _bounce; }
	const std::string& stats() const { return _stats; }
	float moveSpeed() const { return _moveSpeed; }
	float damageRate() const { return _damageRate; }
	float healRate() const { return _healRate; }
	int count() const { return _count; }
	float lifeTime() const { return _lifeTime; }
	bool transformChild() const { return _transformChild; }
	bool aoe() const { return _aoe; }
	RangeType rangeType() const { return _rangeType; }
	float rangeX() const { return _rangeX; }
	float rangeY() const { return _rangeY; }
	bool updateRoation() const { return _updateRoation; }
	float rangeRadius() const { return _rangeRadius; }
	float chargingTime() const { return _chargingTime; }
	SpawnPos spawnPosition() const { return _spawnPosition; }
	SpawnPoint spawnPoint() const { return _spawnPoint; }
	CrowdControl crowdControl() const { return _crowdControl; }
	bool dotDamage() const { return _dotDamage; }
	bool canKnockback() const { return _canKnockback; }
	bool canDestroyBullet() const { return _canDestroyBullet; }

private:
	std::string _group;
	int _level = 0;
	std::string _skillName;
	std::string _className;
	std::string _prefabProj;
	// The empty braces value-initialise the field; without them a row read before SetData would
	// hold an indeterminate condition.
	ActiveCondition _condition = ActiveCondition{};
	float _conditionValue = 0.0f;
	AbilityTarget _target = AbilityTarget{};
	float _value = 0.0f;
	bool _isAttack = false;
	bool _isSiblicide = false;
	bool _isDestroyable = false;
	bool _applyIntervalStats = false;
	std::string _buff;
	float _interval = 0.0f;
	float _duration = 0.0f;
	int _piercing = 0;
	int _bounce = 0;
	std::string _stats;
	float _moveSpeed = 0.0f;
	float _damageRate = 0.0f;
	float _healRate = 0.0f;
	int _count = 0;
	float _lifeTime = 0.0f;
	bool _transformChild = false;
	bool _aoe = false;
	RangeType _rangeType = RangeType{};
	float _rangeX = 0.0f;
	float _rangeY = 0.0f;
	bool _updateRoation = false;
	float _rangeRadius = 0.0f;
	float _chargingTime = 0.0f;
	SpawnPos _spawnPosition = SpawnPos{};
	SpawnPoint _spawnPoint = SpawnPoint{};
	// CrowdControl declares no members, so the empty braces give the value 0 and its name list has
	// no entry to match.
	CrowdControl _crowdControl = CrowdControl{};
	bool _dotDamage = false;
	bool _canKnockback = false;
	bool _canDestroyBullet = false;
};

} // namespace Korvo::Table
