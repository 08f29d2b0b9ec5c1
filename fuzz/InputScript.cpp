// Input scripts for headless runs.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"

// An accepted script is polled with a time that rises from 0 by 0.1 while below 5, and one
// InputState carries over between the polls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
	if (json.is_discarded())
		return 0;
	std::string error;
	auto script = Engine::ScriptedInput::FromJson(json, &error);
	if (!script)
		return 0;
	Engine::InputState state;
	for (double now = 0.0; now < 5.0; now += 0.1)
		script->Poll(state, now);
	return 0;
}
