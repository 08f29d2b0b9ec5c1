#pragma once

#include "Korvo/DB/BaseTableProjectileData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Projectile.
class TableProjectileData : public BaseTableProjectileData
{
public:
	using BaseTableProjectileData::BaseTableProjectileData;
};

using TableProjectile = ITable<TableProjectileData>;

} // namespace Korvo::Table
