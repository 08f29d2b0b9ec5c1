/*
 * Plays voices on SDL_mixer channels, scaling each channel's samples in an effect of its own. Play
 * finds or builds a chunk for the clip, takes a free channel and hands out a voice id; later calls
 * turn that id back into a channel through ChannelOf, which refuses a channel that has passed to
 * another voice. Gains and the output peak are atomics because the audio thread uses them while
 * the game runs. Update lets finished voices release their clips, then frees the chunks nobody
 * needs.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace Engine
{

namespace
{
// Runs on the audio thread: scales one channel's 16-bit samples by its gain.
void ApplyGain(int /*channel*/, void* stream, int length, void* data)
{
	const float gain = static_cast<std::atomic<float>*>(data)->load(std::memory_order_relaxed);
	auto* samples = static_cast<int16_t*>(stream);
	// `length` is in bytes, two per sample. The clamp keeps a boost from wrapping round: 20000 at
	// gain 2 is 40000 and is stored as 32767.
	for (int i = 0; i < length / 2; ++i)
		samples[i] = static_cast<int16_t>(std::clamp(std::lround(samples[i] * gain), -32768L, 32767L));
}
// Runs on the audio thread: keeps the loudest sample of the mixed output.
void MeasurePeak(void* data, Uint8* stream, int length)
{
	auto* peak = static_cast<std::atomic<int>*>(data);
	const auto* samples = reinterpret_cast<const int16_t*>(stream);
	int loudest = peak->load(std::memory_order_relaxed);
	for (int i = 0; i < length / 2; ++i)
		loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
	// The magnitude of -32768 is 32768, one more than the documented range, hence the limit.
	peak->store(std::min(loudest, 32767), std::memory_order_relaxed);
}
} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open()
{
	std::string error;
	const MixerLibrary* mixer = MixerLibrary::Get(error);
	if (!mixer)
	{
		Log::Warning("no audio: " + error);
		return nullptr;
	}
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
	{
		Log::Warning(std::string("no audio: ") + SDL_GetError());
		return nullptr;
	}
	// SDL's stand-in for a sound card mixes one buffer and then sleeps as long as it would have
	// played, and closing waits for that sleep: with short buffers a headless run ends at once.
	const char* driver = SDL_GetCurrentAudioDriver();
	const bool silent = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
	const int bufferSamples = silent ? kSilentBufferSamples : kBufferSamples;
	if (mixer->OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels, bufferSamples, nullptr, 0) !=
	    0)
	{
		Log::Warning(std::string("no audio device: ") + SDL_GetError());
		// Undoes the init above: no backend exists yet whose destructor would do it.
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return nullptr;
	}
	mixer->AllocateChannels(kChannels);
	std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(*mixer));
	// The audio thread keeps this address, so the backend has to stay where it is on the heap
	// until its destructor takes the hook away.
	mixer->SetPostMix(MeasurePeak, &backend->m_peak);
	return backend;
}

int MixerAudioBackend::TakeOutputPeak()
{
	return m_peak.exchange(0);
}

MixerAudioBackend::~MixerAudioBackend()
{
	// The order matters: the hook writes into this object, and channels play from the chunks, so
	// both are stopped before anything they use is freed.
	m_mixer.SetPostMix(nullptr, nullptr);
	m_mixer.HaltChannel(-1);
	for (auto& [key, entry] : m_chunks)
		m_mixer.FreeChunk(entry.second);
	m_mixer.CloseAudio();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip)
{
	auto& entry = m_chunks[clip.get()];
	// The map is keyed by address, which a new clip can get once an old one is gone. The weak
	// pointer tells them apart, and a stale chunk is replaced.
	if (entry.second && entry.first.lock() == clip)
		return entry.second;
	if (entry.second)
		m_mixer.FreeChunk(entry.second);
	const auto& samples = clip->Samples();
	entry.first = clip;
	// The chunk points into the clip's samples without copying them, so the clip has to live as
	// long as a channel plays it; the voice's shared pointer sees to that.
	entry.second = m_mixer.QuickLoadRaw(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
	                                    static_cast<Uint32>(samples.size() * sizeof(int16_t)));
	return entry.second;
}

int MixerAudioBackend::ChannelOf(int voice) const
{
	const auto found = m_voices.find(voice);
	// Channels are reused: if voice 5 ended on channel 3 and voice 9 started there, the owner is 9
	// and voice 5 gets -1.
	if (found == m_voices.end() || found->second.channel < 0 || m_owner[found->second.channel] != voice)
		return -1;
	return found->second.channel;
}

int MixerAudioBackend::Play(const VoiceStart& voice)
{
	if (!voice.clip || voice.clip->Samples().empty())
		return 0;
	Mix_Chunk* chunk = ChunkFor(voice.clip);
	const int channel = chunk ? m_mixer.PlayChannel(-1, chunk, voice.loop ? -1 : 0) : -1;
	if (channel < 0 || channel >= kChannels)
	{
		Log::Warning("no free sound channel for '" + voice.clip->GetName() + "'");
		return 0;
	}
	// Ids start at 1, which leaves 0 to mean "not played" here and "no voice" in m_owner.
	const int id = m_nextId++;
	m_owner[channel] = id;
	m_gains[channel].store(voice.gain);
	m_mixer.Volume(channel, MIX_MAX_VOLUME);
	// Registered at each play, since SDL_mixer drops a channel's effects when the channel
	// finishes.
	m_mixer.RegisterEffect(channel, ApplyGain, nullptr, &m_gains[channel]);
	m_voices[id] = {channel, voice.clip};
	return id;
}

void MixerAudioBackend::SetGain(int voice, float gain)
{
	if (const int channel = ChannelOf(voice); channel >= 0)
		m_gains[channel].store(std::max(0.0f, gain));
}

void MixerAudioBackend::Stop(int voice)
{
	if (const int channel = ChannelOf(voice); channel >= 0)
	{
		m_mixer.HaltChannel(channel);
		m_owner[channel] = 0;
	}
	// Done even when the voice has lost its channel, so that its clip is let go.
	m_voices.erase(voice);
}

bool MixerAudioBackend::IsPlaying(int voice) const
{
	const int channel = ChannelOf(voice);
	return channel >= 0 && m_mixer.Playing(channel);
}

void MixerAudioBackend::StopAll()
{
	m_mixer.HaltChannel(-1);
	m_owner.fill(0);
	m_voices.clear();
}

void MixerAudioBackend::Update(float /*seconds*/)
{
	// Voices that finished let go of their clips; chunks of clips gone are freed.
	std::erase_if(m_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
	// Runs after the voices are pruned, so a clip held only by a finished voice has expired by now
	// and its chunk goes in the same pass.
	for (auto it = m_chunks.begin(); it != m_chunks.end();)
	{
		const bool inUse = std::any_of(m_voices.begin(), m_voices.end(),
		                               [&](const auto& v) { return v.second.clip.get() == it->first; });
		if (it->second.first.expired() && !inUse)
		{
			m_mixer.FreeChunk(it->second.second);
			it = m_chunks.erase(it);
		}
		else
			++it;
	}
}

} // namespace Engine
