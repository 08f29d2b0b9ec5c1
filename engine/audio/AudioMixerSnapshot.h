#pragma once

#include <map>
#include <string>

namespace Engine
{

class AudioMixer;

/// A stored setting of a mixer's group volumes (dB by group path); groups it does not list sit
/// at 0 dB in it.
class AudioMixerSnapshot
{
public:
	AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::map<std::string, float> volumes)
	    : m_mixer(mixer), m_name(std::move(name)), m_volumes(std::move(volumes))
	{
	}

	const std::string& GetName() const { return m_name; }
	float VolumeOf(const std::string& groupPath) const;
	/// Moves the mixer's group volumes to this snapshot over `seconds` (0 = at once).
	void TransitionTo(float seconds);

private:
	AudioMixer& m_mixer;
	std::string m_name;
	std::map<std::string, float> m_volumes;
};

} // namespace Engine
