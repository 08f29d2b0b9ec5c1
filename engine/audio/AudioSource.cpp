/*
 * Turns play requests into backend voices and keeps their gains current. Play and PlayOneShot
 * start voices at once, while PlayDelayed with a positive delay only stores a due time that Tick
 * acts on later. OnEnable registers the source for those ticks and OnDisable ends them. A pending
 * start and a clip voice never exist together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace Engine
{

namespace
{
std::string GroupName(const AudioMixerGroup* group)
{
	return group ? group->GetMixer().GetName() + ":" + group->GetPath() : std::string();
}
} // namespace

float AudioSource::Gain(float scale) const
{
	if (mute)
		return 0.0f;
	const float group = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
	// Negative volume or scale counts as silence, while boosts pass: volume 0.5, scale 2 and a
	// group at 0.5 give 0.5.
	return std::max(0.0f, volume) * std::max(0.0f, scale) * group;
}

void AudioSource::Play()
{
	AudioBackend& backend = AudioSystem::Instance().Backend();
	if (m_voice)
		backend.Stop(m_voice);
	m_voice = 0;
	// Dropping the due time keeps an earlier PlayDelayed from restarting the clip later.
	m_startAt.reset();
	if (IsActiveAndEnabled())
		StartVoice(backend);
}

void AudioSource::PlayDelayed(float seconds)
{
	if (seconds <= 0.0f)
		return Play();
	AudioBackend& backend = AudioSystem::Instance().Backend();
	if (m_voice)
		backend.Stop(m_voice);
	m_voice = 0;
	if (IsActiveAndEnabled())
		m_startAt = AudioSystem::Instance().Now() + seconds;
}

void AudioSource::StartVoice(AudioBackend& backend)
{
	if (clip)
		m_voice = backend.Play({clip, Gain(), loop, GroupName(outputAudioMixerGroup)});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale)
{
	if (!oneShot || !IsActiveAndEnabled())
		return;
	const int voice =
	    AudioSystem::Instance().Backend().Play({oneShot, Gain(volumeScale), false, GroupName(outputAudioMixerGroup)});
	// The scale is kept because Tick works the gain out anew; voice 0 means the backend started
	// nothing.
	if (voice)
		m_oneShots.push_back({voice, volumeScale});
}

void AudioSource::Stop()
{
	AudioBackend& backend = AudioSystem::Instance().Backend();
	if (m_voice)
		backend.Stop(m_voice);
	for (const OneShot& shot : m_oneShots)
		backend.Stop(shot.voice);
	m_voice = 0;
	m_oneShots.clear();
	m_startAt.reset();
}

bool AudioSource::IsPlaying() const
{
	return m_startAt.has_value() || (m_voice && AudioSystem::Instance().Backend().IsPlaying(m_voice));
}

void AudioSource::Tick(double now, AudioBackend& backend)
{
	if (m_startAt && now >= *m_startAt)
	{
		// Cleared whether or not a voice starts, so without a clip the delay lapses instead of
		// being retried each frame.
		m_startAt.reset();
		StartVoice(backend);
	}
	if (m_voice && !backend.IsPlaying(m_voice))
		m_voice = 0;
	std::erase_if(m_oneShots, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
	if (m_voice)
		backend.SetGain(m_voice, Gain());
	for (const OneShot& shot : m_oneShots)
		backend.SetGain(shot.voice, Gain(shot.scale));
}

void AudioSource::OnEnable()
{
	AudioSystem::Instance().Register(this);
	if (playOnAwake && !m_awakePlayed)
	{
		// Stays set when the source is disabled, so enabling it again does not replay the clip.
		m_awakePlayed = true;
		Play();
	}
}

void AudioSource::OnDisable()
{
	// Also cancels a pending delay and ends the one-shots, which no Tick would look after once the
	// source is unregistered.
	Stop();
	AudioSystem::Instance().Unregister(this);
}

} // namespace Engine
