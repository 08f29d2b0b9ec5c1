#pragma once

#include <vector>

#include "Korvo/DB/SerializeTableSchema.h"

namespace Korvo::Table
{

/// The sheets of one import run.
struct SerializeTable
{
	std::vector<SerializeTableSchema> sheets;
};

} // namespace Korvo::Table
