// Feeds documents to the reader of the service settings asset and its records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Korvo/Services/KorvoSDK.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	// The static initializer runs on the first input only, and registers the type before looking
	// it up.
	static const Engine::TypeInfo* type = []
	{
		Engine::Log::SetConsoleEnabled(false);
		Korvo::KorvoSDK::RegisterType();
		return Engine::TypeRegistry::Instance().Of<Korvo::KorvoSDK>();
	}();
	// With exceptions turned off, malformed input comes back as a discarded value, which the next
	// check drops.
	const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
	if (document.is_discarded())
		return 0;
	std::string error;
	Engine::Resources::MakeAsset(document, type, error);
	return 0;
}
