// Keyframed curves as settings assets hold them.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"

// The false given to parse makes broken JSON come back discarded instead of throwing. An accepted
// curve is sampled from -3 to about 3 and written out as JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
	if (json.is_discarded())
		return 0;
	std::string error;
	const auto curve = Engine::AnimationCurve::FromJson(json, &error);
	if (!curve)
		return 0;
	for (float t = -3.0f; t <= 3.0f; t += 0.1f)
		(void)curve->Evaluate(t);
	(void)curve->ToJson().dump();
	return 0;
}
