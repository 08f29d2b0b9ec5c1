// Korvo/Sound: music and effects through mixers.
#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Korvo/Sound/ISoundData.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Engine
{
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class GameObject;
} // namespace Engine

namespace Korvo
{

/// The framework's sound service: music on one looping source, short effects on shared one-shot sources or on
/// sources of their own, every source routed through mixer groups; the master, music and effects levels and
/// the two mutes live in the device preferences; mixer snapshots switch the mix. How a key plays comes from a
/// data source (ISoundData), given once by Initialize before anything plays.
///
/// Mixer assets it expects in its mixer folder: "Master" exposing "MasterVol" with the snapshots "Snapshot",
/// "Slow" and "Fast"; "Bgm" exposing "BgmVol"; "Sfx" exposing "SfxVol" with "Pause" and "Snapshot".
///
/// Where this differs from a plain reading of its fields, for sound reasons: a fresh install plays at full
/// volume (the volume preferences default to 1); one-shots share one source per mixer group, so a new one
/// never moves those still playing to another group; own-source effects are freed after their clip on real
/// time, as they play, so a paused game (time scale 0) does not hold them for ever; music switches track while
/// muted, so unmuting plays what was last asked for; music fades end at the record's volume; a key without a
/// record, clip or mixer plays nothing, with one warning.
class SoundPlayer : public Engine::Component
{
public:
	class MixerInfo;
	class Sound;

	static constexpr const char* DEFAULT_MIXER_PATH = "Sound/Mixers";
	static constexpr const char* DEFAULT_CLIP_PATH = "Sound/Clips";
	static constexpr const char* MIXER_MASTER = "Master";
	static constexpr const char* MIXER_BGM = "Bgm";
	static constexpr const char* MIXER_SFX = "Sfx";
	static constexpr const char* MASTER_VOLUME = "MasterVol";
	static constexpr const char* BGM_VOLUME = "BgmVol";
	static constexpr const char* SFX_VOLUME = "SfxVol";
	static constexpr const char* BGM_MUTE_KEY = "Sound_BgmMute";
	static constexpr const char* SFX_MUTE_KEY = "Sound_SfxMute";
	static constexpr const char* MASTER_VOLUME_KEY = "Sound_MasterVolume";
	static constexpr const char* BGM_VOLUME_KEY = "Sound_BgmVolume";
	static constexpr const char* SFX_VOLUME_KEY = "Sound_SfxVolume";
	static constexpr const char* LOG_PREFIX = "[Korvo Sound]";

	/// Raises the top of the volume scale from 0 dB to +20 dB.
	bool useVolumeBooster = false;
	/// The resource folders of the mixer assets and of the clips; empty text means the default.
	std::string customMixerPath = DEFAULT_MIXER_PATH;
	std::string customClipPath = DEFAULT_CLIP_PATH;
	/// The two folders as used (set by SetPath): the mixer folder ends in "/", the clip folder does not.
	std::string mixerPath;
	std::string clipPath;
	/// True while a slow or fast snapshot was last switched on.
	bool audioTransitioned = false;

	~SoundPlayer() override;

	/// Takes the data source, sets the folders and applies the stored mutes and volumes.
	virtual void Initialize(std::shared_ptr<ISoundData> soundData);
	/// Plays the key's clip once on the shared source of its group, at `volume` (or the record's).
	virtual void PlayOneshot(std::string_view key, float volume);
	virtual void PlayOneshot(std::string_view key);
	/// Stops every one-shot.
	virtual void StopOneshot();
	/// PlaySfx with the record's overlap limit and volume.
	virtual std::shared_ptr<Sound> PlaySfx(std::string_view key, bool doLoop, float delay);
	/// Plays the key on a source of its own, looping or once, after `delay` seconds, while fewer than
	/// overlapMax + 1 of it play; a plain one (no limit, loop or delay) goes to the shared source instead.
	/// Null when nothing got a source of its own: muted effects, the limit reached, a shared one-shot, or a key
	/// without a record.
	virtual std::shared_ptr<Sound> PlaySfx(std::string_view key, int overlapMax, float volume, bool doLoop,
	                                       float delay);
	/// Stops the oldest looping effect of the key; one per call.
	virtual void StopLoop(std::string_view soundId);
	/// Moves the "Sfx" mixer to its "Pause" (on) or "Snapshot" (off) snapshot over `duration` seconds.
	virtual void PauseSfxPlay(bool isOn, float duration);
	virtual bool IsPlayingBgm() const;
	virtual void StopBgm();
	/// Plays the key as music; the key already playing goes on from where it is.
	virtual void PlayBgm(std::string_view key);
	/// Fades the music out, switches to the key and fades it in; nothing when the key plays already.
	virtual void PlayBgmFadeInOut(std::string_view key, float outDuration, float inDuration);
	/// Fades the music in (to its record's volume) or out, then stops it when asked.
	virtual void FadeBgm(bool isIn, float duration, bool stopAfterOut);
	/// The record of a key, asked of the data source once and kept (a missing one too).
	virtual std::shared_ptr<const BaseSoundBindData> GetData(std::string_view key);
	/// Moves the "Master" mixer to the named snapshot; a name it does not hold is ignored.
	virtual void SetSnapShot(std::string_view snapShotName, float adjustTime);

	// The stored preferences: each getter reads its preference, each setter writes it and applies it at once.
	bool muteBgm() const;
	void muteBgm(bool isOn);
	bool muteSfx() const;
	void muteSfx(bool isOn);
	float volumeMaster() const;
	void volumeMaster(float volume);
	float volumeBgm() const;
	void volumeBgm(float volume);
	float volumeSfx() const;
	void volumeSfx(float volume);
	/// The key of the music now playing; empty text when stopped.
	const std::string& playingBgmId() const { return _playingBgmId; }

	void SetPath();
	/// Mutes the music source only; nothing is stored.
	void MuteBgm(bool isOn);
	/// Mutes every effects source; nothing is stored.
	void MuteSfx(bool isOn);
	/// Sets the mixer level of a volume 0..1; false when the mixer is missing or does not expose the level.
	bool SetVolumeMaster(float volume);
	bool SetVolumeBgm(float volume);
	bool SetVolumeSfx(float volume);
	/// The mixer levels now, in dB (-80 when the mixer is missing).
	float GetVolumeMaster() const;
	float GetVolumeBgm() const;
	float GetVolumeSfx() const;
	/// dB of a volume: (100 with the booster, else 80) x volume - 80, the volume held to 0..1.
	float ConvertToMixerVolume(float volume) const;
	/// The mixer of that name in the mixer folder, loaded once (a missing one is kept as an empty entry).
	MixerInfo* GetMixer(std::string_view mixerName);
	/// The group the key plays through; null when the key, its mixer or a single matching group is missing.
	Engine::AudioMixerGroup* GetMixerGroup(std::string_view key);
	/// The key's clip, loaded once by clip name (a failed load is kept as null).
	std::shared_ptr<const Engine::AudioClip> LoadClip(std::string_view key);
	/// Clip folder + "/" + record folder (+ "/" unless it ends in one) + clip name.
	std::string GetResouceLoadPath(const BaseSoundBindData& record) const;
	/// A new source on the "Sfx" child with the key's clip and group.
	Engine::AudioSource* CreateAudioSource(std::string_view key, bool doLoop);
	void DestroyAudioSource(Engine::AudioSource* source);
	void AddPlaying(const std::shared_ptr<Sound>& sound);
	void RemovePlaying(const Sound& sound);
	/// A fade of the music, one step per frame on game time; the caller starts it.
	Engine::Routine FadeBgmCR(bool isIn, float duration, bool stopAfterOut);
	/// Moves "Master" to "Slow" (on) or "Snapshot" (off).
	void SetAudioSlow(bool isOn, float duration);
	/// Moves "Master" to "Fast" (on) or "Snapshot" (off).
	void SetAudioFast(bool isOn, float duration);
	/// The child object of that name, or null.
	static Engine::GameObject* FindChild(Engine::GameObject* object, std::string_view name);

	/// Console lines "[Korvo Sound] text"; with arguments the text is a format whose "{0}", "{1}" ... are the
	/// arguments.
	template <class... Args> static void LogE(std::string_view text, const Args&... args)
	{
		Write(Engine::LogLevel::Error, text, {ToText(args)...});
	}
	template <class... Args> static void LogI(std::string_view text, const Args&... args)
	{
		Write(Engine::LogLevel::Info, text, {ToText(args)...});
	}
	template <class... Args> static void LogW(std::string_view text, const Args&... args)
	{
		Write(Engine::LogLevel::Warning, text, {ToText(args)...});
	}

	static void RegisterType();

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }

private:
	template <class T> static std::string ToText(const T& value)
	{
		if constexpr (std::is_same_v<T, bool>)
			return value ? "True" : "False";
		else if constexpr (std::is_arithmetic_v<T>)
		{
			char buffer[64];
			const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
			return std::string(buffer, end);
		}
		else
			return std::string(std::string_view(value));
	}
	static void Write(Engine::LogLevel level, std::string_view text, const std::vector<std::string>& arguments);

	/// The shared one-shot source of a group.
	Engine::AudioSource* SharedSource(Engine::AudioMixerGroup* group);
	/// The volume music fades in to: the playing key's record volume, 1 without one.
	float BgmTargetVolume();
	bool SetMixerVolume(const char* mixer, const char* parameter, float volume);
	float GetMixerVolume(const char* mixer, const char* parameter) const;
	void Transition(const char* mixer, std::string_view snapshot, float duration);

	Engine::Ref<Engine::GameObject> _sfxGo;
	Engine::Ref<Engine::GameObject> _bgmGo;
	Engine::Ref<Engine::AudioSource> _sfx;
	Engine::Ref<Engine::AudioSource> _bgm;
	std::shared_ptr<const Engine::AudioClip> _bgmClip;
	std::map<std::string, std::shared_ptr<const Engine::AudioClip>, std::less<>> _audioClips;
	std::map<std::string, std::unique_ptr<MixerInfo>, std::less<>> _mixers;
	std::map<std::string, int, std::less<>> _playingCount;
	/// Own-source effects now playing, oldest first; the looping ones among them.
	std::vector<std::shared_ptr<Sound>> _sfxPlaying;
	std::vector<std::shared_ptr<Sound>> _sfxLoopings;
	std::shared_ptr<ISoundData> _iSoundData;
	std::map<std::string, std::shared_ptr<const BaseSoundBindData>, std::less<>> _soundDatas;
	std::string _playingBgmId;
	/// Shared one-shot sources of the groups other than the one `_sfx` plays through.
	std::map<Engine::AudioMixerGroup*, Engine::Ref<Engine::AudioSource>> _sharedSources;
	bool _sfxRouted = false;
	bool _sfxMuted = false;
};

/// One loaded mixer and the groups asked of it.
class SoundPlayer::MixerInfo
{
public:
	/// Null when the mixer asset is missing.
	std::shared_ptr<Engine::AudioMixer> mixer;
	std::map<std::string, Engine::AudioMixerGroup*, std::less<>> groups;

	/// The one group matching the name (kept), or null with one warning when none or several match.
	Engine::AudioMixerGroup* GetMixerGroup(std::string_view groupName);
	/// Moves the mixer to the named snapshot over `duration` seconds; nothing when it has no such snapshot.
	void TransitionTo(std::string_view snapshotName, float duration);

private:
	std::vector<std::string> m_warned;
};

/// One effect on a source of its own, from PlaySfx until its clip (and delay) has played or, looping, until
/// StopLoop picks it.
class SoundPlayer::Sound : public std::enable_shared_from_this<Sound>
{
public:
	std::string id;
	Engine::Ref<Engine::AudioSource> audioSource;
	Engine::Ref<SoundPlayer> soundPlayer;

	/// Counts it as playing and starts it after `delay` seconds; a sound that does not loop frees itself once
	/// it has played.
	void Play(float volume, float delay);
	/// Destroys its source and stops counting it; a second call does nothing.
	void StopAndDestroy();
	/// Waits `duration` seconds of real time, then StopAndDestroy.
	Engine::Routine AutoDestroyCR(float duration);

private:
	bool m_stopped = false;
};

} // namespace Korvo
