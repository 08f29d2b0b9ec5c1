/*
 * Binds the Stats column names to the fields of the row class and passes the filling of a row to
 * TableRowCodec. Columns() supplies the name-to-field list, and SetData gives the codec the row,
 * its cells and the error collection. A new stat needs a field, an accessor and an entry in this
 * list.
 */
#include "Korvo/DB/BaseTableStatsData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableStatsData>>& BaseTableStatsData::Columns()
{
	// Built on the first call and shared by later ones; the language makes this initialisation run
	// once even when threads call together. The order matters: projCount is the first entry, so it
	// is the column right after the key. Each member pointer also carries the field's type, so
	// projCount is bound as int and knockback as float without a separate type word.
	static const std::vector<TableColumn<BaseTableStatsData>> columns = {
	    MakeColumn("projCount", &BaseTableStatsData::_projCount),
	    MakeColumn("knockback", &BaseTableStatsData::_knockback),
	    MakeColumn("executeProb", &BaseTableStatsData::_executeProb),
	    MakeColumn("expBonus", &BaseTableStatsData::_expBonus),
	    MakeColumn("criticalProb", &BaseTableStatsData::_criticalProb),
	    MakeColumn("moveSpeed", &BaseTableStatsData::_moveSpeed),
	    MakeColumn("moveSpeedDiv", &BaseTableStatsData::_moveSpeedDiv),
	    MakeColumn("damageRate", &BaseTableStatsData::_damageRate),
	    MakeColumn("attackInterval", &BaseTableStatsData::_attackInterval),
	    MakeColumn("damageReduction", &BaseTableStatsData::_damageReduction),
	    MakeColumn("projScale", &BaseTableStatsData::_projScale),
	    MakeColumn("attackRange", &BaseTableStatsData::_attackRange),
	    MakeColumn("healthRate", &BaseTableStatsData::_healthRate),
	    MakeColumn("damageFlat", &BaseTableStatsData::_damageFlat),
	    MakeColumn("healthFlat", &BaseTableStatsData::_healthFlat),
	    MakeColumn("projSpeed", &BaseTableStatsData::_projSpeed),
	    MakeColumn("effectDuration", &BaseTableStatsData::_effectDuration),
	    MakeColumn("pickupRange", &BaseTableStatsData::_pickupRange),
	    MakeColumn("chanceToDodge", &BaseTableStatsData::_chanceToDodge),
	    MakeColumn("hitRecovery", &BaseTableStatsData::_hitRecovery),
	    MakeColumn("addProjSide", &BaseTableStatsData::_addProjSide),
	    MakeColumn("addProjBack", &BaseTableStatsData::_addProjBack),
	    MakeColumn("addProjArc", &BaseTableStatsData::_addProjArc),
	    MakeColumn("bounceCount", &BaseTableStatsData::_bounceCount),
	    MakeColumn("pierceCount", &BaseTableStatsData::_pierceCount),
	    MakeColumn("damageBonusToFarUnit", &BaseTableStatsData::_damageBonusToFarUnit),
	    MakeColumn("damageBonusToEliteUnit", &BaseTableStatsData::_damageBonusToEliteUnit),
	    MakeColumn("criticalDamage", &BaseTableStatsData::_criticalDamage),
	    MakeColumn("rebirth", &BaseTableStatsData::_rebirth),
	};
	// The list has static storage, so the returned reference stays valid after the call and
	// callers need no copy.
	return columns;
}

void BaseTableStatsData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	// The template argument picks the codec for this concrete row class, and `errors` is passed
	// through to the caller's own collection.
	TableRowCodec<BaseTableStatsData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
