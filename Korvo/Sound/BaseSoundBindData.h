#pragma once

#include <cstdint>
#include <string>

namespace Korvo
{

/// How one sound key plays: its clip, the mixer group it plays through, its volume and how many of it may
/// overlap. The data source of the sound service makes one per key.
struct BaseSoundBindData
{
	/// The clip's asset name; also the key of the clip cache.
	std::string resourceName;
	/// The clip's folder below the clip root.
	std::string resoucePath;
	/// The mixer asset whose group the sound plays through.
	std::string mixerName;
	/// The group inside that mixer.
	std::string mixerGroupName;
	/// Playback volume 0..1.
	float volume = 1.0f;
	/// How many sources of this key may already be playing when a new one starts.
	int32_t overlapMax = 0;
};

} // namespace Korvo
