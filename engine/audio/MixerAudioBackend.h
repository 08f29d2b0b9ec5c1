#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine
{

struct MixerLibrary;

/// The sound device through SDL_mixer. SDL_mixer has no buses, so each voice is a channel
/// whose samples are scaled by the gain the audio system computed, boosts above 1 included.
class MixerAudioBackend final : public AudioBackend
{
public:
	static constexpr int kChannels = 64;
	/// Samples per channel the device is given at a time: a 43rd of a second on a sound card, a
	/// 690th on a device that plays nothing.
	static constexpr int kBufferSamples = 1024;
	static constexpr int kSilentBufferSamples = 64;

	/// The device, or null (and logged) when it cannot be opened.
	static std::unique_ptr<MixerAudioBackend> Open();
	~MixerAudioBackend() override;

	int Play(const VoiceStart& voice) override;
	void SetGain(int voice, float gain) override;
	void Stop(int voice) override;
	bool IsPlaying(int voice) const override;
	void StopAll() override;
	void Update(float seconds) override;
	/// The loudest sample (0..32767) the device was given since the last call: proof that something
	/// is heard, or that a mute silenced it, also on SDL's dummy device.
	int TakeOutputPeak();

private:
	explicit MixerAudioBackend(const MixerLibrary& mixer) : m_mixer(mixer) {}
	struct Playing
	{
		int channel = -1;
		std::shared_ptr<const AudioClip> clip; // kept while its samples are in use
	};
	Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
	int ChannelOf(int voice) const;

	const MixerLibrary& m_mixer;
	std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, Mix_Chunk*>> m_chunks;
	std::map<int, Playing> m_voices;
	std::array<int, kChannels> m_owner{}; // the voice on each channel
	std::array<std::atomic<float>, kChannels> m_gains{};
	std::atomic<int> m_peak{0};
	int m_nextId = 1;
};

} // namespace Engine
