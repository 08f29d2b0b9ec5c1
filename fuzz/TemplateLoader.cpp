// Feeds template documents to the template loader: parse, check, and clone what passes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"

namespace
{
// Serves as the element type of Probe's list, so that documents can nest registered fields inside
// an array.
struct Point
{
	int x = 0;
	std::string label;
};

// Mixes scalars, engine structs, a list of structs, raw JSON and references, including one to its
// own type and a list of them, so one component reaches many conversions.
class Probe : public Engine::Component
{
public:
	float speed = 0.0f;
	int count = 0;
	bool flag = false;
	std::string text;
	Engine::Vector3 offset;
	Engine::Color tint;
	Engine::Quaternion turn;
	std::vector<Point> points;
	Engine::Ref<Engine::GameObject> target;
	Engine::Ref<Probe> partner;
	std::vector<Engine::Ref<Engine::Transform>> anchors;
	nlohmann::json extra;
};

void RegisterOnce()
{
	// The registry outlives a single input, so the static initialiser fills it once for the whole
	// process.
	static const bool registered = []
	{
		Engine::Log::SetConsoleEnabled(false);
		Engine::EngineTypes::Register();
		auto& registry = Engine::TypeRegistry::Instance();
		registry.Register<Point>("Fuzz.Point").Field("x", &Point::x).Field("label", &Point::label);
		registry.Register<Probe>("Fuzz.Probe")
		    .Field("speed", &Probe::speed)
		    .Field("count", &Probe::count)
		    .Field("flag", &Probe::flag)
		    .Field("text", &Probe::text)
		    .Field("offset", &Probe::offset)
		    .Field("tint", &Probe::tint)
		    .Field("turn", &Probe::turn)
		    .Field("points", &Probe::points)
		    .Field("target", &Probe::target)
		    .Field("partner", &Probe::partner)
		    .Field("anchors", &Probe::anchors)
		    .Field("extra", &Probe::extra);
		return true;
	}();
	(void)registered;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	RegisterOnce();
	const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
	if (document.is_discarded())
		return 0;
	std::string error;
	const auto parsed = Engine::Template::Parse(document, error);
	// Only a template that passed the checks of Parse is built; a refused one leaves nothing to
	// clone.
	if (parsed)
		parsed->Build(nullptr, "(Clone)");
	// Clears the runtime after each parsed document, built or refused, so objects of one input
	// cannot affect the next. Malformed JSON returns earlier, before anything is built.
	Engine::Runtime::Instance().Reset();
	return 0;
}
