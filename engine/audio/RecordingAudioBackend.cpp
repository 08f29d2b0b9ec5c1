/*
 * Simulates playback without a device: voices advance by the seconds passed to Update and leave a
 * trail in m_events. Play, SetGain, Stop and Update append events stamped with m_now when
 * something changes. Ended voices are flagged rather than removed, so Find still returns them
 * while Playing filters them out.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine
{

namespace
{
// Gain changes smaller than this are not logged (a fade logs once per frame, not per drift).
constexpr float kGainStep = 1e-4f;
} // namespace

int RecordingAudioBackend::Play(const VoiceStart& start)
{
	// Only a missing clip is refused; one of length 0 gets a voice too and, unless looping, ends
	// at the next Update.
	if (!start.clip)
		return 0;
	Voice voice;
	voice.id = m_nextId++;
	voice.clip = start.clip->GetName();
	voice.group = start.group;
	voice.length = start.clip->Length();
	voice.loop = start.loop;
	voice.gain = start.gain;
	voice.started = m_now;
	m_events.push_back({m_now, EventKind::Play, voice.id, voice.clip, voice.gain});
	m_voices.emplace(voice.id, voice);
	return voice.id;
}

void RecordingAudioBackend::SetGain(int id, float gain)
{
	const auto found = m_voices.find(id);
	// The comparison is with the last logged gain, so small drifts add up: from 0.5, a change to
	// 0.50005 is skipped, but 0.50012 after it is logged.
	if (found == m_voices.end() || !found->second.playing || std::fabs(found->second.gain - gain) < kGainStep)
		return;
	found->second.gain = gain;
	m_events.push_back({m_now, EventKind::Gain, id, found->second.clip, gain});
}

void RecordingAudioBackend::Stop(int id)
{
	const auto found = m_voices.find(id);
	// Stopping twice logs one event, and a voice that already ran out gets no Stop event.
	if (found == m_voices.end() || !found->second.playing)
		return;
	found->second.playing = false;
	m_events.push_back({m_now, EventKind::Stop, id, found->second.clip, found->second.gain});
}

bool RecordingAudioBackend::IsPlaying(int id) const
{
	const Voice* voice = Find(id);
	return voice && voice->playing;
}

void RecordingAudioBackend::StopAll()
{
	// Stop only flags a voice and erases nothing, so it can be called while walking the map.
	for (auto& [id, voice] : m_voices)
		Stop(id);
}

void RecordingAudioBackend::Update(float seconds)
{
	// The clock moves first, so End events carry the time at the end of the step.
	m_now += seconds;
	for (auto& [id, voice] : m_voices)
	{
		if (!voice.playing)
			continue;
		voice.played += seconds;
		// Ends fall on step boundaries: a clip of length 1.0 started at 0 and updated in steps of
		// 0.4 ends at 1.2. Looping voices end only through Stop.
		if (!voice.loop && voice.played >= voice.length)
		{
			voice.playing = false;
			m_events.push_back({m_now, EventKind::End, id, voice.clip, voice.gain});
		}
	}
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(int id) const
{
	const auto found = m_voices.find(id);
	return found == m_voices.end() ? nullptr : &found->second;
}

std::vector<const RecordingAudioBackend::Voice*> RecordingAudioBackend::Playing() const
{
	std::vector<const Voice*> playing;
	for (const auto& [id, voice] : m_voices)
		if (voice.playing)
			playing.push_back(&voice);
	return playing;
}

std::vector<const RecordingAudioBackend::Voice*> RecordingAudioBackend::PlayingClip(const std::string& clip) const
{
	std::vector<const Voice*> playing;
	// Names must match in full, and overlapping voices of one clip each get an entry.
	for (const Voice* voice : Playing())
		if (voice->clip == clip)
			playing.push_back(voice);
	return playing;
}

int RecordingAudioBackend::CountEvents(EventKind kind, const std::string& clip) const
{
	int count = 0;
	for (const Event& event : m_events)
		if (event.kind == kind && (clip.empty() || event.clip == clip))
			++count;
	return count;
}

} // namespace Engine
