// Feeds settings asset documents to the asset reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"

namespace
{
// The fields cover the shapes a document value may have to fit: 300 fits the 64-bit field but not
// the 8-bit one, and there is a list, a struct and an object reference.
class Settings : public Engine::ScriptableObject
{
public:
	float delay = 0.0f;
	int64_t big = 0;
	uint8_t small = 0;
	std::vector<std::string> names;
	Engine::Rect area;
	Engine::Ref<Engine::GameObject> notAllowed;
};

const Engine::TypeInfo* Type()
{
	// The static initialiser registers the type on the first input only; later runs reuse the
	// pointer.
	static const Engine::TypeInfo* type = []
	{
		Engine::Log::SetConsoleEnabled(false);
		return &Engine::TypeRegistry::Instance()
		            .Register<Settings>("Fuzz.Settings")
		            .Field("delay", &Settings::delay)
		            .Field("big", &Settings::big)
		            .Field("small", &Settings::small)
		            .Field("names", &Settings::names)
		            .Field("area", &Settings::area)
		            .Field("notAllowed", &Settings::notAllowed)
		            .Info();
	}();
	return type;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const Engine::TypeInfo* type = Type();
	const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
	if (document.is_discarded())
		return 0;
	std::string error;
	// The same document is read with a known type and then with none, so both paths run. Results
	// and messages are dropped, as a refusal is a normal outcome.
	Engine::Resources::MakeAsset(document, type, error);
	Engine::Resources::MakeAsset(document, nullptr, error);
	return 0;
}
