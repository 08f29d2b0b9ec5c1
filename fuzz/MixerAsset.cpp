// Mixer assets as the audio system reads them.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	// With exceptions off, malformed JSON comes back as a discarded value instead of a throw, so a
	// plain refusal ends the run quietly.
	const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
	if (json.is_discarded())
		return 0;
	std::string error;
	auto mixer = Engine::AudioMixer::FromJson("Fuzz", json, &error);
	if (!mixer)
		return 0;
	// The fixed names match only when the input defines them; other inputs exercise the failed
	// lookups.
	for (auto* group : mixer->FindMatchingGroups("Master"))
		(void)group->Gain();
	float decibels = 0.0f;
	mixer->SetFloat("Vol", 3.0f);
	mixer->GetFloat("Vol", decibels);
	if (auto* snapshot = mixer->FindSnapshot("Snapshot"))
		snapshot->TransitionTo(0.5f);
	mixer->Update(0.25f, 0.25f);
	(void)mixer->Root()->Gain();
	return 0;
}
