#pragma once

#include <vector>

#include "Korvo/DB/SerializeTableSchema.h"

namespace Korvo::Table
{

/// The sheets of one import, each ready for its table.
struct SerializeTable
{
	std::vector<SerializeTableSchema> sheets;
};

} // namespace Korvo::Table
