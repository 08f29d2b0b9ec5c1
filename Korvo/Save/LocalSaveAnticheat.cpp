/*
 * Enciphers the payload under the three-digit key and passes the result to SaveFile; when Encipher
 * yields nothing, the buffer stays empty and false is returned without touching SaveFile.
 */
#include "Korvo/Save/LocalSaveAnticheat.h"

#include <optional>

#include "Korvo/Save/LocalSaveSetting.h"

namespace Korvo
{

std::string LocalSaveAnticheat::ENCRYPT_HASH_KEY()
{
	return LocalSaveSetting::AnticheatHashKey();
}

bool LocalSaveAnticheat::SaveEncrypt(std::string_view json)
{
	stringBuilder.clear();
	if (const std::optional<std::string> text = Encipher(json))
		stringBuilder.append(*text);
	return !stringBuilder.empty() && SaveFile(stringBuilder);
}

std::string LocalSaveAnticheat::CipherKey() const
{
	return ENCRYPT_HASH_KEY();
}

} // namespace Korvo
