#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine
{

/// Stands in for the sound device (headless runs, tests): plays nothing but keeps every voice
/// with its gain and play time, ends voices when their clip has played through, and keeps a
/// log of what happened.
class RecordingAudioBackend final : public AudioBackend
{
public:
	struct Voice
	{
		int id = 0;
		std::string clip;
		std::string group;
		float length = 0.0f;
		bool loop = false;
		float gain = 1.0f;
		double started = 0.0;
		double played = 0.0;
		bool playing = true;
	};
	enum class EventKind
	{
		Play,
		Gain,
		Stop,
		End,
	};
	struct Event
	{
		double time = 0.0;
		EventKind kind = EventKind::Play;
		int voice = 0;
		std::string clip;
		float gain = 0.0f;
	};

	int Play(const VoiceStart& voice) override;
	void SetGain(int voice, float gain) override;
	void Stop(int voice) override;
	bool IsPlaying(int voice) const override;
	void StopAll() override;
	void Update(float seconds) override;

	/// Seconds of real time since the recorder started.
	double Now() const { return m_now; }
	const Voice* Find(int voice) const;
	/// Voices playing now, oldest first.
	std::vector<const Voice*> Playing() const;
	/// Voices of a clip playing now.
	std::vector<const Voice*> PlayingClip(const std::string& clip) const;
	const std::vector<Event>& Events() const { return m_events; }
	int CountEvents(EventKind kind, const std::string& clip = {}) const;

private:
	std::map<int, Voice> m_voices;
	std::vector<Event> m_events;
	double m_now = 0.0;
	int m_nextId = 1;
};

} // namespace Engine
