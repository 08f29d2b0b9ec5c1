#pragma once

#include "Korvo/DB/BaseTableWeaponData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Weapon.
class TableWeaponData : public BaseTableWeaponData
{
public:
	using BaseTableWeaponData::BaseTableWeaponData;
};

using TableWeapon = ITable<TableWeaponData>;

} // namespace Korvo::Table
