/*
 * Answers volume lookups by exact group path and leaves the transition itself to the mixer.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace Engine
{

float AudioMixerSnapshot::VolumeOf(const std::string& groupPath) const
{
	const auto found = m_volumes.find(groupPath);
	// An unlisted path is no error.
	return found == m_volumes.end() ? 0.0f : found->second;
}

void AudioMixerSnapshot::TransitionTo(float seconds)
{
	m_mixer.TransitionToSnapshot(*this, seconds);
}

} // namespace Engine
