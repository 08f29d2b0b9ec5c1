#include "Korvo/Save/LocalSaveSetting.h"

#include <algorithm>

#include "engine/TypeRegistry.h"

namespace Korvo
{

void LocalSaveSetting::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<LocalSaveSetting>().Field("encryptHashKey",
	                                                                    &LocalSaveSetting::encryptHashKey);
}

std::string LocalSaveSetting::EncryptHashKey()
{
	static const bool registered = (RegisterType(), true);
	(void)registered;
	const LocalSaveSetting* setting = Instance();
	if (!setting)
		return {};
	const std::string& key = setting->encryptHashKey;
	const bool wellFormed =
	    key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
	return wellFormed ? key : std::string();
}

} // namespace Korvo
