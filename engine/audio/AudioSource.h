// engine/audio: clips, sources, mixers and snapshots on SDL2_mixer.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"

namespace Engine
{

class AudioBackend;
class AudioClip;
class AudioMixerGroup;

/// Plays a clip, looping or once, at a volume through a mixer group; one-shots overlap on it.
/// The gain a voice gets is volume x group gains (none when muted), kept up to date every frame.
/// Delays count real time.
class AudioSource : public Component
{
public:
	std::shared_ptr<const AudioClip> clip;
	bool loop = false;
	bool mute = false;
	float volume = 1.0f;
	bool playOnAwake = false;
	/// The group it plays through; none plays at the source's volume alone.
	AudioMixerGroup* outputAudioMixerGroup = nullptr;

	/// Starts the clip from the beginning (stopping it first when it plays).
	void Play();
	void PlayDelayed(float seconds);
	/// Plays a clip once beside whatever plays; Stop ends these too.
	void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
	void Stop();
	/// The clip plays or waits for its delay (one-shots do not count).
	bool IsPlaying() const;
	/// The gain the clip's voice gets now.
	float Gain(float scale = 1.0f) const;
	/// The backend's voice of the clip, 0 when none.
	int Voice() const { return m_voice; }

	/// Starts due delays, drops ended voices and applies gains; the audio system calls it.
	void Tick(double now, AudioBackend& backend);

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	void StartVoice(AudioBackend& backend);
	struct OneShot
	{
		int voice = 0;
		float scale = 1.0f;
	};
	int m_voice = 0;
	std::optional<double> m_startAt;
	std::vector<OneShot> m_oneShots;
	bool m_awakePlayed = false;
};

} // namespace Engine
