#pragma once

#include <SDL_mixer.h>
#include <string>

namespace Engine
{

/// SDL_mixer's functions, looked up when a sound device is first opened instead of bound when the
/// program starts: the library brings a dozen more (music codecs, a synthesizer, the sound servers
/// it talks to) that mixing raw samples never calls, and mapping them added to every start-up,
/// a headless one too.
struct MixerLibrary
{
	/// The library file, as the system's loader knows it.
	static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

	/// Starts loading the library on a thread of its own, at the lowest priority so that it takes
	/// only time the rest of start-up leaves. Once is enough; Get waits for it.
	static void LoadAhead();
	/// The functions, loaded once and kept; null, with `error` saying why, when the library or one
	/// of them is missing.
	static const MixerLibrary* Get(std::string& error);

	decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
	decltype(&Mix_CloseAudio) CloseAudio = nullptr;
	decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
	decltype(&Mix_SetPostMix) SetPostMix = nullptr;
	decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
	decltype(&Mix_FreeChunk) FreeChunk = nullptr;
	decltype(&Mix_PlayChannel) PlayChannel = nullptr;
	decltype(&Mix_HaltChannel) HaltChannel = nullptr;
	decltype(&Mix_Playing) Playing = nullptr;
	decltype(&Mix_Volume) Volume = nullptr;
	decltype(&Mix_RegisterEffect) RegisterEffect = nullptr;
};

} // namespace Engine
