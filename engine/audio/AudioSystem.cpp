/*
 * Owns the sound backend, the loaded mixers and the list of sources, and drives them once per
 * frame. Opening happens in two steps: Open only notes that a device is wanted, and the first call
 * to Backend or Recording settles it, falling back to a recorder when the device does not open.
 * Until then m_backend is null, so other code should go through those two calls.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace Engine
{

namespace
{
// SDL's stand-in drivers play nothing; recording is more use then.
bool RealAudioDriver()
{
	// With the variable unset, SDL picks a driver itself, which counts as a real one.
	const char* driver = std::getenv("SDL_AUDIODRIVER");
	return !driver || (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0);
}
} // namespace

AudioSystem& AudioSystem::Instance()
{
	// Never deleted, so it can still be reached while other statics are destroyed at exit.
	static AudioSystem* system = new AudioSystem();
	return *system;
}

AudioSystem::AudioSystem()
{
	Application::Instance().AddSystem(this);
	Open(AudioMode::Recording);
}

void AudioSystem::Open(AudioMode mode)
{
	if (m_backend)
		m_backend->StopAll();
	m_backend.reset();
	// This raw pointer refers to the backend just released, so it must be cleared with it.
	m_recording = nullptr;
	m_deviceWanted = mode == AudioMode::Device || (mode == AudioMode::Auto && RealAudioDriver());
	if (m_deviceWanted)
		MixerLibrary::LoadAhead();
	else
		Record();
}

void AudioSystem::Settle()
{
	if (!m_deviceWanted)
		return;
	// Cleared before the attempt, so a device that fails to open is not tried again until the next
	// Open.
	m_deviceWanted = false;
	m_backend = MixerAudioBackend::Open();
	if (!m_backend)
		Record();
}

void AudioSystem::Record()
{
	auto recording = std::make_unique<RecordingAudioBackend>();
	m_recording = recording.get();
	m_backend = std::move(recording);
}

void AudioSystem::Close()
{
	Open(AudioMode::Recording);
}

AudioBackend& AudioSystem::Backend()
{
	Settle();
	return *m_backend;
}

RecordingAudioBackend* AudioSystem::Recording()
{
	Settle();
	return m_recording;
}

std::shared_ptr<AudioMixer> AudioSystem::LoadMixer(std::string_view resourcePath)
{
	std::vector<std::string> loading;
	return LoadMixer(std::string(resourcePath), loading);
}

// `loading` holds the paths whose outputs are still being resolved. If A outputs to B and B to A,
// the inner request for A finds it there and gives null; B then plays on its own, and A still
// outputs to B.
std::shared_ptr<AudioMixer> AudioSystem::LoadMixer(const std::string& path, std::vector<std::string>& loading)
{
	if (const auto found = m_mixers.find(path); found != m_mixers.end())
		return found->second;
	if (std::find(loading.begin(), loading.end(), path) != loading.end())
	{
		Log::Error("mixer '" + path + "' sends its output back into itself");
		return nullptr;
	}
	const auto json = Resources::LoadJson(path);
	if (!json)
	{
		Log::Error("mixer '" + path + "' not found");
		return nullptr;
	}
	std::string error;
	std::shared_ptr<AudioMixer> mixer =
	    AudioMixer::FromJson(std::filesystem::path(path).filename().string(), *json, &error);
	if (!mixer)
	{
		Log::Error("mixer '" + path + "': " + error);
		return nullptr;
	}
	if (const auto& [outputMixer, outputGroup] = mixer->OutputName(); !outputMixer.empty())
	{
		loading.push_back(path);
		// The output mixer is looked up beside this one: "Mixers/Music" with output "Master" loads
		// "Mixers/Master".
		const std::string folder = std::filesystem::path(path).parent_path().string();
		const std::shared_ptr<AudioMixer> target =
		    LoadMixer(folder.empty() ? outputMixer : folder + "/" + outputMixer, loading);
		const auto groups = target ? target->FindMatchingGroups(outputGroup) : std::vector<AudioMixerGroup*>{};
		// A name matching several groups is refused like one matching none. A bad output is only
		// logged; the mixer is still kept and returned.
		if (groups.size() == 1)
			mixer->SetOutput(groups.front());
		else
			Log::Error("mixer '" + path + "' sends its output to '" + outputMixer + "/" + outputGroup +
			           "', which is not one group; it plays on its own");
	}
	m_mixers[path] = mixer;
	return mixer;
}

void AudioSystem::Register(AudioSource* source)
{
	if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
		m_sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source)
{
	std::erase(m_sources, source);
}

void AudioSystem::Update()
{
	const float real = Time::UnscaledDeltaTime();
	m_now += real;
	// Mixers advance before the sources tick, so voices get this frame's group volumes.
	for (const auto& [path, mixer] : m_mixers)
		mixer->Update(Time::DeltaTime(), real);
	// Iterating over a copy keeps the loop valid if a Tick registers or unregisters sources.
	const std::vector<AudioSource*> sources = m_sources;
	AudioBackend& backend = Backend();
	for (AudioSource* source : sources)
		source->Tick(m_now, backend);
	backend.Update(real);
}

void AudioSystem::Reset()
{
	// Backend() also settles a pending open, so m_recording is up to date for the test below. A
	// recorder is replaced by a fresh one, while a device stays open.
	Backend().StopAll();
	m_sources.clear();
	m_mixers.clear();
	m_now = 0.0;
	if (m_recording)
		Open(AudioMode::Recording);
}

} // namespace Engine
