/*
 * Hands the gain question to the owning mixer, passing itself along.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace Engine
{

float AudioMixerGroup::Gain() const
{
	return m_mixer.Gain(*this);
}

} // namespace Engine
