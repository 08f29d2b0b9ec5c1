#pragma once

#include <string>

namespace Engine
{

class AudioMixer;

/// A bus of a mixer: sources routed to it are scaled by its volume and every parent's.
class AudioMixerGroup
{
public:
	AudioMixerGroup(AudioMixer& mixer, std::string name, std::string path, AudioMixerGroup* parent)
	    : m_mixer(mixer), m_name(std::move(name)), m_path(std::move(path)), m_parent(parent)
	{
	}

	const std::string& GetName() const { return m_name; }
	/// Names from the mixer's root down, joined with '/' ("Master/Music").
	const std::string& GetPath() const { return m_path; }
	AudioMixerGroup* GetParent() const { return m_parent; }
	AudioMixer& GetMixer() const { return m_mixer; }
	/// The linear gain a source here gets: this group, its parents, and where the mixer sends
	/// its output.
	float Gain() const;

private:
	AudioMixer& m_mixer;
	std::string m_name;
	std::string m_path;
	AudioMixerGroup* m_parent;
};

} // namespace Engine
