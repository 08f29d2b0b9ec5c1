#pragma once

#include <string>

#include "Korvo/Singletons/ScriptableObjectSingleton.h"

namespace Korvo
{

/// The settings asset "KorvoPreferences": the switch of the framework log and the file name of the
/// template user data. Changes made at run time hold in memory and are not saved.
///
/// The sheet tool's OAuth client identifier and secret are never part of the program: the player
/// answers empty text for them, and an asset that still carries the fields "tableClientID" and
/// "tableSecret" loads with their values dropped. The authoring tool takes them from its own
/// environment (KORVO_TABLE_CLIENT_ID, KORVO_TABLE_SECRET), outside the shipped resources.
class KorvoPreferences : public ScriptableObjectSingleton<KorvoPreferences>
{
public:
	/// The framework log writes only while this is on (see DebugEx).
	bool isEnableLog = false;
	/// The file name of the template user data.
	std::string userDataFileName = "UserData";

	static bool IsEnableLog();
	static void SetIsEnableLog(bool enabled);
	static const std::string& UserDataFileName();
	static void SetUserDataFileName(std::string fileName);
	/// Empty text in the player.
	static std::string Table_CLIENT_ID() { return {}; }
	/// Empty text in the player.
	static std::string TABLE_SECRET() { return {}; }

	static void RegisterType();

private:
	static KorvoPreferences& Current();
};

} // namespace Korvo
