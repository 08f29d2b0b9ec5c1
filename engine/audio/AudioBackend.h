#pragma once

#include <memory>
#include <string>

namespace Engine
{

class AudioClip;

/// Where voices play: the sound device, or a recorder when there is none. Gains are linear and
/// computed by the audio system (source volume, mixer groups, snapshots); a gain above 1 is
/// allowed (a volume boost).
class AudioBackend
{
public:
	struct VoiceStart
	{
		std::shared_ptr<const AudioClip> clip;
		float gain = 1.0f;
		bool loop = false;
		/// The mixer group path the voice plays through, for the record.
		std::string group;
	};

	virtual ~AudioBackend() = default;
	/// A voice id above 0, or 0 when it could not play.
	virtual int Play(const VoiceStart& voice) = 0;
	virtual void SetGain(int voice, float gain) = 0;
	virtual void Stop(int voice) = 0;
	virtual bool IsPlaying(int voice) const = 0;
	virtual void StopAll() = 0;
	/// Once per frame with the real seconds that passed.
	virtual void Update(float /*seconds*/) {}
};

} // namespace Engine
