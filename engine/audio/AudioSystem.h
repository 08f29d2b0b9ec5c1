#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineSystem.h"

namespace Engine
{

class AudioBackend;
class AudioMixer;
class AudioSource;
class RecordingAudioBackend;

enum class AudioMode
{
	Auto,      // the device when there is a real one, else the recorder
	Device,    // the device, or the recorder when it cannot be opened
	Recording, // the recorder only
};

/// Owns the audio backend and the loaded mixers, and once per frame (after the update hooks)
/// moves snapshot transitions on, starts delayed sounds and brings every voice's gain up to
/// date. Until opened it records.
class AudioSystem final : public EngineSystem
{
public:
	static AudioSystem& Instance();

	/// A device is opened when the backend is first used: its library loads meanwhile, beside
	/// the rest of start-up.
	void Open(AudioMode mode);
	void Close();
	AudioBackend& Backend();
	/// The recorder when that is the backend, else null.
	RecordingAudioBackend* Recording();
	/// Seconds of real time the audio has run.
	double Now() const { return m_now; }

	/// A mixer asset by resource path ("Sound/Mixers/Master"), loaded once with the mixers it
	/// sends its output to (looked up beside it). Null (and logged) when missing or malformed.
	std::shared_ptr<AudioMixer> LoadMixer(std::string_view resourcePath);

	void Register(AudioSource* source);
	void Unregister(AudioSource* source);

	void Update() override;
	/// Stops every voice, forgets the mixers, and records again.
	void Reset() override;

private:
	AudioSystem();
	std::shared_ptr<AudioMixer> LoadMixer(const std::string& path, std::vector<std::string>& loading);
	/// Opens the device asked for, or the recorder when it cannot be opened.
	void Settle();
	void Record();

	bool m_deviceWanted = false;
	std::unique_ptr<AudioBackend> m_backend;
	RecordingAudioBackend* m_recording = nullptr;
	std::map<std::string, std::shared_ptr<AudioMixer>> m_mixers;
	std::vector<AudioSource*> m_sources;
	double m_now = 0.0;
};

} // namespace Engine
