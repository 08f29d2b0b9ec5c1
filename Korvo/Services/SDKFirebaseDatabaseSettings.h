/*
 * Adds the database address to the otherwise empty family base record.
 */
#pragma once

#include <string>

#include "Korvo/Services/BaseSDKFirebaseSettings.h"

namespace Korvo
{

struct SDKFirebaseDatabaseSettings : BaseSDKFirebaseSettings
{
	std::string databaseUrl;
};

} // namespace Korvo
