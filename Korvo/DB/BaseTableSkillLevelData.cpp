/*
 * Maps the columns of one skill level to fields and has the shared codec read its cells. Columns
 * supplies the layout and SetData the entry point for a row, so a change to the sheet normally
 * touches the column list and the fields, not SetData.
 */
#include "Korvo/DB/BaseTableSkillLevelData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableSkillLevelData>>& BaseTableSkillLevelData::Columns()
{
	// The list has 38 entries in sheet order, from group to canDestroyBullet, and none carries a
	// group label. Adding a setting takes a field and an entry at the matching sheet position. The
	// quoted names are plain text that the compiler does not compare with the members, so
	// updateRoation has to be spelled the same way wherever the column is named.
	static const std::vector<TableColumn<BaseTableSkillLevelData>> columns = {
	    MakeColumn("group", &BaseTableSkillLevelData::_group),
	    MakeColumn("level", &BaseTableSkillLevelData::_level),
	    MakeColumn("skillName", &BaseTableSkillLevelData::_skillName),
	    MakeColumn("className", &BaseTableSkillLevelData::_className),
	    MakeColumn("prefabProj", &BaseTableSkillLevelData::_prefabProj),
	    MakeColumn("condition", &BaseTableSkillLevelData::_condition),
	    MakeColumn("conditionValue", &BaseTableSkillLevelData::_conditionValue),
	    MakeColumn("target", &BaseTableSkillLevelData::_target),
	    MakeColumn("value", &BaseTableSkillLevelData::_value),
	    MakeColumn("isAttack", &BaseTableSkillLevelData::_isAttack),
	    MakeColumn("isSiblicide", &BaseTableSkillLevelData::_isSiblicide),
	    MakeColumn("isDestroyable", &BaseTableSkillLevelData::_isDestroyable),
	    MakeColumn("applyIntervalStats", &BaseTableSkillLevelData::_applyIntervalStats),
	    MakeColumn("buff", &BaseTableSkillLevelData::_buff),
	    MakeColumn("interval", &BaseTableSkillLevelData::_interval),
	    MakeColumn("duration", &BaseTableSkillLevelData::_duration),
	    MakeColumn("piercing", &BaseTableSkillLevelData::_piercing),
	    MakeColumn("bounce", &BaseTableSkillLevelData::_bounce),
	    MakeColumn("stats", &BaseTableSkillLevelData::_stats),
	    MakeColumn("moveSpeed", &BaseTableSkillLevelData::_moveSpeed),
	    MakeColumn("damageRate", &BaseTableSkillLevelData::_damageRate),
	    MakeColumn("healRate", &BaseTableSkillLevelData::_healRate),
	    MakeColumn("count", &BaseTableSkillLevelData::_count),
	    MakeColumn("lifeTime", &BaseTableSkillLevelData::_lifeTime),
	    MakeColumn("transformChild", &BaseTableSkillLevelData::_transformChild),
	    MakeColumn("aoe", &BaseTableSkillLevelData::_aoe),
	    MakeColumn("rangeType", &BaseTableSkillLevelData::_rangeType),
	    MakeColumn("rangeX", &BaseTableSkillLevelData::_rangeX),
	    MakeColumn("rangeY", &BaseTableSkillLevelData::_rangeY),
	    MakeColumn("updateRoation", &BaseTableSkillLevelData::_updateRoation),
	    MakeColumn("rangeRadius", &BaseTableSkillLevelData::_rangeRadius),
	    MakeColumn("chargingTime", &BaseTableSkillLevelData::_chargingTime),
	    MakeColumn("spawnPosition", &BaseTableSkillLevelData::_spawnPosition),
	    MakeColumn("spawnPoint", &BaseTableSkillLevelData::_spawnPoint),
	    MakeColumn("crowdControl", &BaseTableSkillLevelData::_crowdControl),
	    MakeColumn("dotDamage", &BaseTableSkillLevelData::_dotDamage),
	    MakeColumn("canKnockback", &BaseTableSkillLevelData::_canKnockback),
	    MakeColumn("canDestroyBullet", &BaseTableSkillLevelData::_canDestroyBullet),
	};
	// Returns the shared list, not a copy; it is const, so no caller can reorder it for the
	// others.
	return columns;
}

// The template argument must name this class, because the codec takes the row as that type and
// reports problems through errors.
void BaseTableSkillLevelData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableSkillLevelData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
