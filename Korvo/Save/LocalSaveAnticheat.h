#pragma once

#include <string>
#include <string_view>

#include "Korvo/Save/LocalSave.h"

namespace Korvo
{

/// A save file enciphered with a key of its own (three digits, the setting
/// LocalSaveSetting.anticheatHashKey), so a file of one kind is not taken for the other.
/// The file layout is LocalSave's; Load on this object deciphers with the same key it saved
/// with, so its files are read back as written. The class's static LoadData still uses
/// LocalSave's key and reports these files as damaged.
class LocalSaveAnticheat : public LocalSave
{
public:
	/// The key text: three digits from the settings asset; empty when there is none.
	static std::string ENCRYPT_HASH_KEY();

protected:
	bool SaveEncrypt(std::string_view json) override;
	std::string CipherKey() const override;

private:
	/// Holds the enciphered text between the cipher and the file.
	std::string stringBuilder;
};

} // namespace Korvo
