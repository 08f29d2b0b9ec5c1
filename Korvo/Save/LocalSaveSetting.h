#pragma once

#include <string>

#include "Korvo/Singletons/ScriptableObjectSingleton.h"

namespace Korvo
{

/// The settings asset of the save files ("LocalSaveSetting"): the key text of the payload
/// cipher, which comes with the deployment. Files already written were enciphered with it, so it
/// must stay the same from one version of the program to the next.
class LocalSaveSetting : public ScriptableObjectSingleton<LocalSaveSetting>
{
public:
	/// Eight lowercase letters.
	std::string encryptHashKey;
	/// Three digits: the key of LocalSaveAnticheat's files.
	std::string anticheatHashKey;

	/// Registers the type and its field; Instance needs it, and it may run any number of times.
	static void RegisterType();
	/// The key text of the asset; empty when there is no asset or its key is not eight lowercase
	/// letters (a key cut or padded by a slip would read every enciphered file as damaged).
	static std::string EncryptHashKey();
	/// The anticheat key text of the asset; empty when there is none or it is not three digits.
	static std::string AnticheatHashKey();
};

} // namespace Korvo
