/*
 * Ties a group of preference writes to a scope: construction opens it, destruction commits it.
 */
#include "engine/platform/PreferencesTransaction.h"

#include "engine/platform/Preferences.h"

namespace Engine
{

PreferencesTransaction::PreferencesTransaction()
{
	Preferences::Begin();
}

PreferencesTransaction::~PreferencesTransaction()
{
	Preferences::Commit();
}

} // namespace Engine
