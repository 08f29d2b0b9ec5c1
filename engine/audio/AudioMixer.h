#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace Engine
{

/// A tree of groups with volumes in dB, exposed parameters that drive group volumes from
/// code, and snapshots the volumes move between over time. A mixer can send its output into a
/// group of another mixer, so one master volume governs several mixers.
///
/// Asset format (JSON):
///   { "groups": [ {"name": "Master"}, {"name": "Music", "parent": "Master"} ],
///     "parameters": { "MusicVol": "Master/Music" },   exposed name -> group path
///     "snapshots": { "Snapshot": {}, "Quiet": {"Master/Music": -20} },   dB by group path
///     "startSnapshot": "Snapshot",
///     "output": { "mixer": "Master", "group": "Master" },   optional
///     "updateMode": "UnscaledTime" | "GameTime" }          transitions' clock, unscaled default
/// The first group is the root and the only group without a parent.
class AudioMixer
{
public:
	/// Volumes at or below this are silence.
	static constexpr float kSilence = -80.0f;
	static constexpr float kLoudest = 20.0f;

	static float DecibelsToGain(float decibels);

	/// Null on bad input, with the reason in `error`.
	static std::unique_ptr<AudioMixer> FromJson(std::string name, const nlohmann::json& json, std::string* error);

	const std::string& GetName() const { return m_name; }
	AudioMixerGroup* Root() const { return m_groups.front().get(); }
	/// Groups whose name or path is `nameOrPath`.
	std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view nameOrPath) const;
	AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

	/// Sets an exposed parameter (dB, clamped to -80..+20); it then stays put whatever the
	/// snapshots do until cleared. False when the mixer exposes no such parameter.
	bool SetFloat(std::string_view parameter, float decibels);
	/// The parameter's current value in dB.
	bool GetFloat(std::string_view parameter, float& decibels) const;
	/// Returns the parameter to the snapshots' control.
	bool ClearFloat(std::string_view parameter);

	void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
	/// Advances a transition; the system calls it every frame.
	void Update(float gameSeconds, float realSeconds);

	/// The volume in dB of a group now, parameter or snapshot.
	float VolumeOf(const AudioMixerGroup& group) const;
	float Gain(const AudioMixerGroup& group) const;
	/// Where the output goes; set by whoever loads the mixers.
	void SetOutput(AudioMixerGroup* group) { m_output = group; }
	AudioMixerGroup* Output() const { return m_output; }
	/// The mixer and group named by the asset's "output", empty when none.
	const std::pair<std::string, std::string>& OutputName() const { return m_outputName; }

private:
	struct Parameter
	{
		size_t group = 0;
		std::optional<float> value; // set from code
	};
	struct Transition
	{
		std::vector<float> from;
		std::vector<float> to;
		float elapsed = 0.0f;
		float duration = 0.0f;
	};
	size_t IndexOf(const AudioMixerGroup& group) const;

	std::string m_name;
	std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
	std::vector<float> m_volumes; // snapshot-driven dB per group
	std::map<std::string, Parameter, std::less<>> m_parameters;
	std::vector<std::unique_ptr<AudioMixerSnapshot>> m_snapshots;
	std::optional<Transition> m_transition;
	std::pair<std::string, std::string> m_outputName;
	AudioMixerGroup* m_output = nullptr;
	bool m_unscaledTime = true;
};

} // namespace Engine
