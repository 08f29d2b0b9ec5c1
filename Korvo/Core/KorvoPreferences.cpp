/*
 * Registers the preferences and gives static access to the shared instance, which the setters
 * change in memory. DebugEx asks it before each line it writes.
 */
#include "Korvo/Core/KorvoPreferences.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

void KorvoPreferences::RegisterType()
{
	// Credentials in an asset are read and dropped, so a stale asset still loads.
	const auto drop = [](KorvoPreferences&, std::string) {};
	Engine::TypeRegistry::Instance()
	    .Register<KorvoPreferences>()
	    .Field("isEnableLog", &KorvoPreferences::isEnableLog)
	    .Field("userDataFileName", &KorvoPreferences::userDataFileName)
	    .Field<std::string>("tableClientID", drop)
	    .Field<std::string>("tableSecret", drop);
}

KorvoPreferences& KorvoPreferences::Current()
{
	// Registers once, before the instance is first asked for.
	static const bool registered = (RegisterType(), true);
	(void)registered;
	return InstanceOrDefault();
}

bool KorvoPreferences::IsEnableLog()
{
	return Current().isEnableLog;
}

void KorvoPreferences::SetIsEnableLog(bool enabled)
{
	Current().isEnableLog = enabled;
}

const std::string& KorvoPreferences::UserDataFileName()
{
	// This refers to the live field, so a caller who needs the old name after SetUserDataFileName
	// must keep a copy.
	return Current().userDataFileName;
}

void KorvoPreferences::SetUserDataFileName(std::string fileName)
{
	Current().userDataFileName = std::move(fileName);
}

} // namespace Korvo
