#include "Korvo/Save/LocalSaveSetting.h"

#include <algorithm>

#include "engine/TypeRegistry.h"

namespace Korvo
{

void LocalSaveSetting::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<LocalSaveSetting>()
	    .Field("encryptHashKey", &LocalSaveSetting::encryptHashKey)
	    .Field("anticheatHashKey", &LocalSaveSetting::anticheatHashKey);
}

namespace
{
/// The asset's key text when it has `size` characters, each passing `allowed`; else empty, since a
/// key cut or padded by a slip would read every enciphered file as damaged.
template <class Allowed> std::string WellFormedKey(std::string LocalSaveSetting::*field, size_t size, Allowed allowed)
{
	static const bool registered = (LocalSaveSetting::RegisterType(), true);
	(void)registered;
	const LocalSaveSetting* setting = LocalSaveSetting::Instance();
	if (!setting)
		return {};
	const std::string& key = setting->*field;
	return key.size() == size && std::all_of(key.begin(), key.end(), allowed) ? key : std::string();
}
} // namespace

std::string LocalSaveSetting::EncryptHashKey()
{
	return WellFormedKey(&LocalSaveSetting::encryptHashKey, 8, [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string LocalSaveSetting::AnticheatHashKey()
{
	return WellFormedKey(&LocalSaveSetting::anticheatHashKey, 3, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace Korvo
