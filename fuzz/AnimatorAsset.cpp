// Animator controllers with their clips, events and curves.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"

// Input that is not JSON or not a controller ends the run early. Otherwise each curve of a state's
// clip is sampled 13 times, from -1 to 2 in steps of 0.25; states without a clip are passed over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
	if (json.is_discarded())
		return 0;
	std::string error;
	auto controller = Engine::AnimatorController::FromJson(json, &error);
	if (!controller)
		return 0;
	for (const auto& state : controller->states)
		if (state.clip)
			for (const auto& track : state.clip->curves)
				for (float t = -1.0f; t <= 2.0f; t += 0.25f)
					(void)track.curve.Evaluate(t);
	return 0;
}
