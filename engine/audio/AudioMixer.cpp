/*
 * Keeps a tree of mixer groups with volumes in decibels and turns them into linear gains. FromJson
 * builds the tree, the exposed parameters and the snapshots, and rejects the whole mixer on the
 * first error. m_volumes runs parallel to m_groups and is what snapshot transitions move as Update
 * is called. A parameter set from code overrides its group's volume until it is cleared. Gain
 * combines a group with its parents and goes on into the mixer this one is routed to.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Engine
{

namespace
{
// Deeper routing than this is taken for a loop.
constexpr int kMaxRouting = 16;

float Clamp(float decibels)
{
	return std::clamp(decibels, AudioMixer::kSilence, AudioMixer::kLoudest);
}

// Refuses numbers that do not fit a float, since an infinite volume would spoil later
// interpolation.
bool ReadDecibels(const nlohmann::json& value, float& out)
{
	if (!value.is_number())
		return false;
	out = value.get<float>();
	return std::isfinite(out);
}
} // namespace

float AudioMixer::DecibelsToGain(float decibels)
{
	// The lower limit means true silence, an exact 0 instead of a very small gain.
	if (decibels <= kSilence)
		return 0.0f;
	// Twenty decibels are a factor of ten in amplitude: 0 dB gives 1 and -20 dB gives 0.1.
	return std::pow(10.0f, std::min(decibels, kLoudest) / 20.0f);
}

std::unique_ptr<AudioMixer> AudioMixer::FromJson(std::string name, const nlohmann::json& json, std::string* error)
{
	// Callers that do not want the message may pass null for `error`.
	const auto fail = [error](std::string message)
	{
		if (error)
			*error = std::move(message);
		return nullptr;
	};
	if (!json.is_object())
		return fail("a mixer is a JSON object");
	const auto groups = json.find("groups");
	if (groups == json.end() || !groups->is_array() || groups->empty())
		return fail("'groups' must list at least the root group");
	auto mixer = std::make_unique<AudioMixer>();
	mixer->m_name = std::move(name);
	for (const nlohmann::json& group : *groups)
	{
		// The slash separates the parts of a group path, so a name holding one could be confused
		// with a path.
		if (!group.is_object() || !group.contains("name") || !group["name"].is_string() ||
		    group["name"].get<std::string>().empty() || group["name"].get<std::string>().find('/') != std::string::npos)
			return fail("every group needs a 'name' without '/'");
		const std::string groupName = group["name"].get<std::string>();
		AudioMixerGroup* parent = nullptr;
		if (const auto parentName = group.find("parent"); parentName != group.end() && !parentName->is_null())
		{
			// Searches the groups built so far, so a parent must be listed before its children.
			// This also rules out cycles in the tree.
			const auto found = parentName->is_string() ? mixer->FindMatchingGroups(parentName->get<std::string>())
			                                           : std::vector<AudioMixerGroup*>{};
			// A short name used in two places matches twice and is refused; the full path, such as
			// "Master/Voice", settles it.
			if (found.size() != 1)
				return fail("group '" + groupName + "' names a parent that is not exactly one earlier group");
			parent = found.front();
		}
		// True when the first group has a parent or a later one has none, so there is exactly one
		// root and it sits at index 0.
		if (mixer->m_groups.empty() != (parent == nullptr))
			return fail("group '" + groupName + "': the first group is the root and every other one needs a parent");
		const std::string path = parent ? parent->GetPath() + "/" + groupName : groupName;
		// Equal names are fine under different parents; equal paths would leave no way to tell the
		// groups apart.
		for (const auto& other : mixer->m_groups)
			if (other->GetPath() == path)
				return fail("group '" + path + "' appears twice");
		// Held by pointer, so parent pointers stay valid while the vector grows.
		mixer->m_groups.push_back(std::make_unique<AudioMixerGroup>(*mixer, groupName, path, parent));
		// Added together with the group to keep the indices equal. Groups start at 0 dB, a gain of
		// 1.
		mixer->m_volumes.push_back(0.0f);
	}
	if (const auto parameters = json.find("parameters"); parameters != json.end())
	{
		if (!parameters->is_object())
			return fail("'parameters' maps exposed names to group paths");
		for (const auto& [parameter, target] : parameters->items())
		{
			const auto found = target.is_string() ? mixer->FindMatchingGroups(target.get<std::string>())
			                                      : std::vector<AudioMixerGroup*>{};
			if (found.size() != 1)
				return fail("parameter '" + parameter + "' does not name exactly one group");
			// An empty value means no override: the group then follows its snapshot volume.
			mixer->m_parameters.emplace(parameter, Parameter{mixer->IndexOf(*found.front()), std::nullopt});
		}
	}
	if (const auto snapshots = json.find("snapshots"); snapshots != json.end())
	{
		if (!snapshots->is_object())
			return fail("'snapshots' maps snapshot names to group volumes");
		for (const auto& [snapshot, volumes] : snapshots->items())
		{
			if (!volumes.is_object())
				return fail("snapshot '" + snapshot + "' is not an object of group volumes");
			std::map<std::string, float> byPath;
			for (const auto& [groupName, value] : volumes.items())
			{
				const auto found = mixer->FindMatchingGroups(groupName);
				float decibels = 0.0f;
				if (found.size() != 1 || !ReadDecibels(value, decibels))
					return fail("snapshot '" + snapshot + "': '" + groupName + "' needs one group and a dB number");
				// Stored under the full path even when the asset used the short name, because
				// volumes are later looked up by path.
				byPath[found.front()->GetPath()] = Clamp(decibels);
			}
			mixer->m_snapshots.push_back(std::make_unique<AudioMixerSnapshot>(*mixer, snapshot, std::move(byPath)));
		}
	}
	if (const auto start = json.find("startSnapshot"); start != json.end())
	{
		const AudioMixerSnapshot* snapshot =
		    start->is_string() ? mixer->FindSnapshot(start->get<std::string>()) : nullptr;
		if (!snapshot)
			return fail("'startSnapshot' names no snapshot of this mixer");
		// Applied directly, without a transition, so the mixer begins at these volumes.
		for (size_t i = 0; i < mixer->m_groups.size(); ++i)
			mixer->m_volumes[i] = snapshot->VolumeOf(mixer->m_groups[i]->GetPath());
	}
	if (const auto output = json.find("output"); output != json.end() && !output->is_null())
	{
		// The null default makes a missing field fail the string test instead of throwing.
		if (!output->is_object() || !output->value("mixer", nlohmann::json()).is_string() ||
		    !output->value("group", nlohmann::json()).is_string())
			return fail("'output' needs a 'mixer' and a 'group' name");
		// Just the names are kept here; Gain follows the group that Output() returns.
		mixer->m_outputName = {(*output)["mixer"].get<std::string>(), (*output)["group"].get<std::string>()};
	}
	if (const auto mode = json.find("updateMode"); mode != json.end())
	{
		// A value that is not a string equals neither text and is refused too.
		if (*mode != "UnscaledTime" && *mode != "GameTime")
			return fail("'updateMode' is \"UnscaledTime\" or \"GameTime\"");
		mixer->m_unscaledTime = *mode == "UnscaledTime";
	}
	return mixer;
}

// Compares addresses, not names. A group of another mixer would get 0, the root's index, so
// callers must pass one of this mixer's own.
size_t AudioMixer::IndexOf(const AudioMixerGroup& group) const
{
	for (size_t i = 0; i < m_groups.size(); ++i)
		if (m_groups[i].get() == &group)
			return i;
	return 0;
}

// Returns matches in the order the groups were listed, or an empty list; callers that need a
// single group check the count.
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view nameOrPath) const
{
	std::vector<AudioMixerGroup*> found;
	for (const auto& group : m_groups)
		if (group->GetName() == nameOrPath || group->GetPath() == nameOrPath)
			found.push_back(group.get());
	return found;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const
{
	for (const auto& snapshot : m_snapshots)
		if (snapshot->GetName() == name)
			return snapshot.get();
	return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
	const auto found = m_parameters.find(parameter);
	// An unknown name or a value that is not finite changes nothing, so an earlier override stays.
	if (found == m_parameters.end() || !std::isfinite(decibels))
		return false;
	found->second.value = Clamp(decibels);
	return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const
{
	const auto found = m_parameters.find(parameter);
	if (found == m_parameters.end())
		return false;
	// Without an override this is the volume at this moment, which may be partway through a
	// transition.
	decibels = found->second.value.value_or(m_volumes[found->second.group]);
	return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter)
{
	const auto found = m_parameters.find(parameter);
	if (found == m_parameters.end())
		return false;
	// m_volumes kept following transitions under the override, so the group takes up the current
	// snapshot volume and not the one from before SetFloat.
	found->second.value.reset();
	return true;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds)
{
	Transition transition;
	// Starts from the present volumes, so a transition that interrupts another goes on without a
	// jump.
	transition.from = m_volumes;
	// Filled in group order, because Update pairs the two lists by index.
	for (const auto& group : m_groups)
		transition.to.push_back(snapshot.VolumeOf(group->GetPath()));
	transition.duration = std::max(0.0f, std::isfinite(seconds) ? seconds : 0.0f);
	m_transition = std::move(transition);
	// With a duration of 0 this applies the target and ends the transition right away; a longer
	// one stays at its start.
	Update(0.0f, 0.0f);
}

void AudioMixer::Update(float gameSeconds, float realSeconds)
{
	if (!m_transition)
		return;
	Transition& transition = *m_transition;
	transition.elapsed += m_unscaledTime ? realSeconds : gameSeconds;
	// The zero case is separate to avoid dividing by zero, and the cap at 1 keeps a long frame
	// from overshooting.
	const float t = transition.duration > 0.0f ? std::min(1.0f, transition.elapsed / transition.duration) : 1.0f;
	// Interpolates decibels, not gain: halfway from 0 to -20 dB is -10 dB, a gain of about 0.32.
	for (size_t i = 0; i < m_volumes.size(); ++i)
		m_volumes[i] = transition.from[i] + (transition.to[i] - transition.from[i]) * t;
	if (t >= 1.0f)
		m_transition.reset();
}

float AudioMixer::VolumeOf(const AudioMixerGroup& group) const
{
	const size_t index = IndexOf(group);
	// If several parameters expose this group, the first one found with a value decides.
	for (const auto& [name, parameter] : m_parameters)
		if (parameter.group == index && parameter.value)
			return *parameter.value;
	return m_volumes[index];
}

// Multiplies gains along the route: a group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 =
// 0.01. One silent group on the way makes the result 0.
float AudioMixer::Gain(const AudioMixerGroup& group) const
{
	float gain = 1.0f;
	const AudioMixerGroup* at = &group;
	// The limit counts mixers, not groups, and ends the walk when outputs lead back to a mixer
	// already passed.
	for (int depth = 0; at && depth < kMaxRouting; ++depth)
	{
		const AudioMixer& mixer = at->GetMixer();
		for (const AudioMixerGroup* g = at; g; g = g->GetParent())
			gain *= DecibelsToGain(mixer.VolumeOf(*g));
		// The output group's own parents are applied on the next pass; a null output ends the
		// route.
		at = mixer.Output();
	}
	return gain;
}

} // namespace Engine
