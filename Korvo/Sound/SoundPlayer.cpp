/*
 * Turns a sound key into playback: GetData finds the key's record, and from it LoadClip and
 * GetMixerGroup get the clip and the mixer group, with answers kept in maps by key or name. Awake
 * builds the sources and Initialize then sets the folders and stored levels, which has to happen
 * before the first key is asked for. Effects go either to a one-shot source shared by their group
 * or to a Sound, which counts itself as playing and removes itself again. Music uses the single
 * `_bgm` source, whose volume the fades drive. Levels and snapshots act on whole mixers, while
 * mutes act on the sources.
 */
#include "Korvo/Sound/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "Korvo/Sound/SoundPlayerStringEx.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Korvo
{

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::RegisterType()
{
	// Only the three settings are registered; `mixerPath` and `clipPath` are worked out from them
	// by SetPath.
	Engine::TypeRegistry::Instance()
	    .Register<SoundPlayer>()
	    .Field("useVolumeBooster", &SoundPlayer::useVolumeBooster)
	    .Field("customMixerPath", &SoundPlayer::customMixerPath)
	    .Field("customClipPath", &SoundPlayer::customClipPath);
}

// Fills the placeholders in one pass from left to right. Inserted text is not scanned again, so an
// argument that itself contains "{0}" is printed as it is.
void SoundPlayer::Write(Engine::LogLevel level, std::string_view text, const std::vector<std::string>& arguments)
{
	std::string line = std::string(LOG_PREFIX) + " ";
	// Without arguments the text is copied whole, so braces in a plain message need no escaping.
	if (arguments.empty())
		line += text;
	else
		for (size_t at = 0; at < text.size();)
		{
			const size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
			// An index equal to the argument count means "no placeholder here"; the character is
			// then copied like any other.
			size_t index = arguments.size();
			if (close != std::string_view::npos)
			{
				const std::string_view digits = text.substr(at + 1, close - at - 1);
				const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
				// The digits must fill the braces completely: "{1}" is a placeholder, but "{1x}"
				// and "{}" are copied literally, as is an index past the last argument.
				if (error != std::errc() || end != digits.data() + digits.size())
					index = arguments.size();
			}
			if (index < arguments.size())
			{
				line += arguments[index];
				at = close + 1;
			}
			else
				line += text[at++];
		}
	Engine::Log::Write(level, line);
}

// ---- set-up ------------------------------------------------------------------------------------------------

void SoundPlayer::Awake()
{
	Engine::Transform* own = GetTransform();
	_sfxGo = Engine::GameObject::Create(MIXER_SFX, own);
	_sfx = _sfxGo->AddComponent<Engine::AudioSource>();
	_bgmGo = Engine::GameObject::Create(MIXER_BGM, own);
	_bgm = _bgmGo->AddComponent<Engine::AudioSource>();
	// Looping keeps the source playing past the end of the track, so IsPlayingBgm stays true until
	// something stops it.
	_bgm->loop = true;
}

void SoundPlayer::Initialize(std::shared_ptr<ISoundData> soundData)
{
	_iSoundData = std::move(soundData);
	// Comes before the volumes, because setting a volume loads its mixer from `mixerPath`, and
	// GetMixer keeps even a failed load.
	SetPath();
	// The getter in lower case reads the preference; the method in upper case applies it to the
	// sources without writing it back.
	MuteBgm(muteBgm());
	MuteSfx(muteSfx());
	SetVolumeMaster(volumeMaster());
	SetVolumeBgm(volumeBgm());
	SetVolumeSfx(volumeSfx());
}

void SoundPlayer::SetPath()
{
	mixerPath = SoundPlayerStringEx::AddSlash(customMixerPath.empty() ? DEFAULT_MIXER_PATH : customMixerPath);
	clipPath = SoundPlayerStringEx::RemoveSlash(customClipPath.empty() ? DEFAULT_CLIP_PATH : customClipPath);
}

// Looks at direct children only and returns the first match.
Engine::GameObject* SoundPlayer::FindChild(Engine::GameObject* object, std::string_view name)
{
	if (!object)
		return nullptr;
	for (Engine::Transform* child : object->GetTransform()->Children())
		if (child->GetGameObject()->GetName() == name)
			return child->GetGameObject();
	return nullptr;
}

// ---- preferences and levels --------------------------------------------------------------------------------

bool SoundPlayer::muteBgm() const
{
	return Engine::Preferences::GetInt(BGM_MUTE_KEY, 0) != 0;
}

void SoundPlayer::muteBgm(bool isOn)
{
	Engine::Preferences::SetInt(BGM_MUTE_KEY, isOn ? 1 : 0);
	MuteBgm(isOn);
}

bool SoundPlayer::muteSfx() const
{
	return Engine::Preferences::GetInt(SFX_MUTE_KEY, 0) != 0;
}

void SoundPlayer::muteSfx(bool isOn)
{
	Engine::Preferences::SetInt(SFX_MUTE_KEY, isOn ? 1 : 0);
	MuteSfx(isOn);
}

float SoundPlayer::volumeMaster() const
{
	return Engine::Preferences::GetFloat(MASTER_VOLUME_KEY, 1.0f);
}

void SoundPlayer::volumeMaster(float volume)
{
	// The value is stored as given and held to 0..1 only on conversion: 1.5 is saved as 1.5 but
	// sounds like 1.
	Engine::Preferences::SetFloat(MASTER_VOLUME_KEY, volume);
	SetVolumeMaster(volume);
}

float SoundPlayer::volumeBgm() const
{
	return Engine::Preferences::GetFloat(BGM_VOLUME_KEY, 1.0f);
}

void SoundPlayer::volumeBgm(float volume)
{
	Engine::Preferences::SetFloat(BGM_VOLUME_KEY, volume);
	SetVolumeBgm(volume);
}

float SoundPlayer::volumeSfx() const
{
	return Engine::Preferences::GetFloat(SFX_VOLUME_KEY, 1.0f);
}

void SoundPlayer::volumeSfx(float volume)
{
	Engine::Preferences::SetFloat(SFX_VOLUME_KEY, volume);
	SetVolumeSfx(volume);
}

void SoundPlayer::MuteBgm(bool isOn)
{
	if (_bgm)
		_bgm->mute = isOn;
}

void SoundPlayer::MuteSfx(bool isOn)
{
	// Remembered so that sources made later, in SharedSource and CreateAudioSource, start with the
	// same mute.
	_sfxMuted = isOn;
	if (_sfx)
		_sfx->mute = isOn;
	for (auto& [group, source] : _sharedSources)
		if (source)
			source->mute = isOn;
	for (const auto& sounds : {&_sfxPlaying, &_sfxLoopings})
		for (const auto& sound : *sounds)
			if (sound->audioSource)
				sound->audioSource->mute = isOn;
}

float SoundPlayer::ConvertToMixerVolume(float volume) const
{
	// NaN has to be caught first, since clamp would pass it through; it counts as silence. A
	// volume of 0.5 gives -40 dB, or -30 dB with the booster.
	const float held = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
	return (useVolumeBooster ? 100.0f : 80.0f) * held - 80.0f;
}

bool SoundPlayer::SetMixerVolume(const char* mixer, const char* parameter, float volume)
{
	MixerInfo* info = GetMixer(mixer);
	// GetMixer never returns null; a missing asset shows as an entry whose `mixer` is null.
	return info->mixer && info->mixer->SetFloat(parameter, ConvertToMixerVolume(volume));
}

// Looks only among mixers already loaded and loads none, so one not asked for yet reads as
// silence.
float SoundPlayer::GetMixerVolume(const char* mixer, const char* parameter) const
{
	float decibels = Engine::AudioMixer::kSilence;
	if (const auto found = _mixers.find(mixer); found != _mixers.end() && found->second->mixer)
		found->second->mixer->GetFloat(parameter, decibels);
	return decibels;
}

bool SoundPlayer::SetVolumeMaster(float volume)
{
	return SetMixerVolume(MIXER_MASTER, MASTER_VOLUME, volume);
}

bool SoundPlayer::SetVolumeBgm(float volume)
{
	return SetMixerVolume(MIXER_BGM, BGM_VOLUME, volume);
}

bool SoundPlayer::SetVolumeSfx(float volume)
{
	return SetMixerVolume(MIXER_SFX, SFX_VOLUME, volume);
}

float SoundPlayer::GetVolumeMaster() const
{
	return GetMixerVolume(MIXER_MASTER, MASTER_VOLUME);
}

float SoundPlayer::GetVolumeBgm() const
{
	return GetMixerVolume(MIXER_BGM, BGM_VOLUME);
}

float SoundPlayer::GetVolumeSfx() const
{
	return GetMixerVolume(MIXER_SFX, SFX_VOLUME);
}

// ---- records, clips, mixers --------------------------------------------------------------------------------

std::shared_ptr<const BaseSoundBindData> SoundPlayer::GetData(std::string_view key)
{
	if (const auto cached = _soundDatas.find(key); cached != _soundDatas.end())
		return cached->second;
	std::shared_ptr<const BaseSoundBindData> record = _iSoundData ? _iSoundData->GetData(key) : nullptr;
	if (!record)
		LogW(_iSoundData ? "no sound record for the key \"{0}\"; it plays nothing"
		                 : "\"{0}\" asked for before Initialize gave a data source; it plays nothing",
		     key);
	// A null record is stored too, which limits the warning to one per key. It also means that a
	// key asked for before Initialize stays without a record afterwards.
	_soundDatas.emplace(std::string(key), record);
	return record;
}

// With the default folder, a record folder "Ui" and a clip name "Click" give
// "Sound/Clips/Ui/Click".
std::string SoundPlayer::GetResouceLoadPath(const BaseSoundBindData& record) const
{
	std::string path = clipPath + "/";
	if (!record.resoucePath.empty())
		path += SoundPlayerStringEx::AddSlash(record.resoucePath);
	return path + record.resourceName;
}

std::shared_ptr<const Engine::AudioClip> SoundPlayer::LoadClip(std::string_view key)
{
	const auto record = GetData(key);
	if (!record)
		return nullptr;
	// The cache goes by clip name without the folder, so clip names have to be unique across
	// folders.
	if (const auto cached = _audioClips.find(record->resourceName); cached != _audioClips.end())
		return cached->second;
	std::shared_ptr<const Engine::AudioClip> clip = Engine::AudioClip::Load(GetResouceLoadPath(*record));
	_audioClips.emplace(record->resourceName, clip);
	return clip;
}

SoundPlayer::MixerInfo* SoundPlayer::GetMixer(std::string_view mixerName)
{
	if (const auto cached = _mixers.find(mixerName); cached != _mixers.end())
		return cached->second.get();
	auto info = std::make_unique<MixerInfo>();
	info->mixer = Engine::AudioSystem::Instance().LoadMixer(mixerPath + std::string(mixerName));
	// Each entry sits behind its own pointer, so a returned MixerInfo stays valid while the map
	// grows.
	return _mixers.emplace(std::string(mixerName), std::move(info)).first->second.get();
}

Engine::AudioMixerGroup* SoundPlayer::GetMixerGroup(std::string_view key)
{
	const auto record = GetData(key);
	if (!record)
		return nullptr;
	MixerInfo* info = GetMixer(record->mixerName);
	// The test is needed because MixerInfo::GetMixerGroup uses `mixer` without checking it.
	return info->mixer ? info->GetMixerGroup(record->mixerGroupName) : nullptr;
}

Engine::AudioMixerGroup* SoundPlayer::MixerInfo::GetMixerGroup(std::string_view groupName)
{
	if (const auto cached = groups.find(groupName); cached != groups.end())
		return cached->second;
	const std::vector<Engine::AudioMixerGroup*> matches = mixer->FindMatchingGroups(groupName);
	// Only an unambiguous match is kept. With none or several, the search runs again on the next
	// call, and `m_warned` keeps the warning from repeating.
	if (matches.size() == 1)
		return groups.emplace(std::string(groupName), matches.front()).first->second;
	if (std::find(m_warned.begin(), m_warned.end(), groupName) == m_warned.end())
	{
		m_warned.emplace_back(groupName);
		LogW("mixer \"{0}\" has {1} groups named \"{2}\"; the sound plays without a group", mixer->GetName(),
		     matches.size(), groupName);
	}
	return nullptr;
}

void SoundPlayer::MixerInfo::TransitionTo(std::string_view snapshotName, float duration)
{
	if (!mixer)
		return;
	if (Engine::AudioMixerSnapshot* snapshot = mixer->FindSnapshot(snapshotName))
		snapshot->TransitionTo(duration);
}

void SoundPlayer::Transition(const char* mixer, std::string_view snapshot, float duration)
{
	GetMixer(mixer)->TransitionTo(snapshot, duration);
}

// ---- effects -----------------------------------------------------------------------------------------------

Engine::AudioSource* SoundPlayer::SharedSource(Engine::AudioMixerGroup* group)
{
	if (!_sfx)
		return nullptr;
	// The first group asked for claims `_sfx` for good; each other group gets its own source
	// below. Rerouting a source would carry its one-shots still sounding into the new group. A
	// null group counts as a group of its own.
	if (!_sfxRouted || _sfx->outputAudioMixerGroup == group)
	{
		_sfxRouted = true;
		_sfx->outputAudioMixerGroup = group;
		return _sfx.Get();
	}
	Engine::Ref<Engine::AudioSource>& shared = _sharedSources[group];
	// The entry is empty when just inserted or when its source has since been destroyed; either
	// way a new one is made.
	if (!shared && _sfxGo)
	{
		shared = _sfxGo->AddComponent<Engine::AudioSource>();
		shared->outputAudioMixerGroup = group;
		shared->mute = _sfxMuted;
	}
	return shared.Get();
}

void SoundPlayer::PlayOneshot(std::string_view key, float volume)
{
	const auto clip = LoadClip(key);
	if (!clip)
		return;
	if (Engine::AudioSource* source = SharedSource(GetMixerGroup(key)))
		source->PlayOneShot(clip, volume);
}

void SoundPlayer::PlayOneshot(std::string_view key)
{
	if (const auto record = GetData(key))
		PlayOneshot(key, record->volume);
}

void SoundPlayer::StopOneshot()
{
	if (_sfx)
		_sfx->Stop();
	for (auto& [group, source] : _sharedSources)
		if (source)
			source->Stop();
}

std::shared_ptr<SoundPlayer::Sound> SoundPlayer::PlaySfx(std::string_view key, bool doLoop, float delay)
{
	const auto record = GetData(key);
	if (!record)
		return nullptr;
	return PlaySfx(key, record->overlapMax, record->volume, doLoop, delay);
}

std::shared_ptr<SoundPlayer::Sound> SoundPlayer::PlaySfx(std::string_view key, int overlapMax, float volume,
                                                         bool doLoop, float delay)
{
	// Tests the stored preference, not `_sfxMuted`: after MuteSfx(true) alone, effects still
	// start, only silently.
	if (muteSfx() || !GetData(key))
		return nullptr;
	if (overlapMax <= 0 && !doLoop && delay <= 0.0f)
	{
		PlayOneshot(key, volume);
		return nullptr;
	}
	const auto counted = _playingCount.find(key);
	// The limit counts those already playing: with overlapMax 2, a start passes at counts 0, 1 and
	// 2, so three can overlap. A negative limit refuses every looping or delayed effect.
	if ((counted == _playingCount.end() ? 0 : counted->second) > overlapMax)
		return nullptr;
	Engine::AudioSource* source = CreateAudioSource(key, doLoop);
	if (!source)
		return nullptr;
	// Must be owned by a shared_ptr before Play, which calls shared_from_this.
	auto sound = std::make_shared<Sound>();
	sound->id = std::string(key);
	sound->audioSource = source;
	sound->soundPlayer = this;
	sound->Play(volume, delay);
	return sound;
}

Engine::AudioSource* SoundPlayer::CreateAudioSource(std::string_view key, bool doLoop)
{
	if (!_sfxGo)
		return nullptr;
	Engine::AudioSource* source = _sfxGo->AddComponent<Engine::AudioSource>();
	source->clip = LoadClip(key);
	source->outputAudioMixerGroup = GetMixerGroup(key);
	source->loop = doLoop;
	source->mute = _sfxMuted;
	return source;
}

void SoundPlayer::DestroyAudioSource(Engine::AudioSource* source)
{
	if (!source)
		return;
	source->Stop();
	Engine::GameObject::Destroy(source);
}

void SoundPlayer::AddPlaying(const std::shared_ptr<Sound>& sound)
{
	++_playingCount[sound->id];
	_sfxPlaying.push_back(sound);
	// Reads the source's loop flag, so that has to be set before the sound is added;
	// CreateAudioSource does so.
	if (sound->audioSource && sound->audioSource->loop)
		_sfxLoopings.push_back(sound);
}

void SoundPlayer::RemovePlaying(const Sound& sound)
{
	if (const auto counted = _playingCount.find(sound.id); counted != _playingCount.end() && --counted->second <= 0)
		_playingCount.erase(counted);
	// Compares addresses rather than ids, because several sounds of one key can play at once.
	for (auto* sounds : {&_sfxPlaying, &_sfxLoopings})
		std::erase_if(*sounds, [&sound](const std::shared_ptr<Sound>& held) { return held.get() == &sound; });
}

void SoundPlayer::StopLoop(std::string_view soundId)
{
	const auto looping = std::find_if(_sfxLoopings.begin(), _sfxLoopings.end(),
	                                  [soundId](const std::shared_ptr<Sound>& sound) { return sound->id == soundId; });
	if (looping != _sfxLoopings.end())
	{
		// Keeps the sound alive through the call: RemovePlaying drops the references held by both
		// lists, which may be the last ones.
		const std::shared_ptr<Sound> sound = *looping;
		sound->StopAndDestroy();
	}
}

void SoundPlayer::Sound::Play(float volume, float delay)
{
	if (!soundPlayer || !audioSource)
		return;
	soundPlayer->AddPlaying(shared_from_this());
	audioSource->volume = volume;
	if (delay > 0.0f)
		audioSource->PlayDelayed(delay);
	else
		audioSource->Play();
	if (!audioSource->loop)
	{
		const float length = audioSource->clip ? audioSource->clip->Length() : 0.0f;
		// A clip of 1.5 s with a delay of 0.5 s is freed after 2 s; a negative delay counts as
		// none. Looping sounds get no timer.
		soundPlayer->StartCoroutine(AutoDestroyCR(length + std::max(0.0f, delay)));
	}
}

void SoundPlayer::Sound::StopAndDestroy()
{
	// The timer of a sound stopped early still fires later. Without this test it would lower the
	// key's count a second time, at the expense of another sound of that key.
	if (m_stopped)
		return;
	m_stopped = true;
	if (soundPlayer)
	{
		soundPlayer->DestroyAudioSource(audioSource.Get());
		soundPlayer->RemovePlaying(*this);
	}
}

Engine::Routine SoundPlayer::Sound::AutoDestroyCR(float duration)
{
	// Holds the sound while it waits, whoever else lets go of it.
	const std::shared_ptr<Sound> keep = shared_from_this();
	co_await Engine::WaitRealSeconds(duration);
	keep->StopAndDestroy();
}

void SoundPlayer::PauseSfxPlay(bool isOn, float duration)
{
	Transition(MIXER_SFX, isOn ? "Pause" : "Snapshot", duration);
}

void SoundPlayer::SetAudioSlow(bool isOn, float duration)
{
	Transition(MIXER_MASTER, isOn ? "Slow" : "Snapshot", duration);
	// Slow and fast share this flag and the "Snapshot" state, so switching either off ends both.
	// SetSnapShot leaves the flag alone.
	audioTransitioned = isOn;
}

void SoundPlayer::SetAudioFast(bool isOn, float duration)
{
	Transition(MIXER_MASTER, isOn ? "Fast" : "Snapshot", duration);
	audioTransitioned = isOn;
}

void SoundPlayer::SetSnapShot(std::string_view snapShotName, float adjustTime)
{
	Transition(MIXER_MASTER, snapShotName, adjustTime);
}

// ---- music -------------------------------------------------------------------------------------------------

bool SoundPlayer::IsPlayingBgm() const
{
	return _bgm && _bgm->IsPlaying();
}

void SoundPlayer::StopBgm()
{
	if (_bgm)
		_bgm->Stop();
	// Clearing the key lets PlayBgmFadeInOut start the same track again, as it compares keys only.
	_playingBgmId.clear();
}

void SoundPlayer::PlayBgm(std::string_view key)
{
	if (!_bgm || (IsPlayingBgm() && _playingBgmId == key))
		return;
	// Loaded before the old track is stopped, so a key without a clip leaves the current music
	// running.
	const auto clip = LoadClip(key);
	if (!clip)
		return;
	// Muted music still switches track, so that unmuting plays what was asked for last.
	_bgm->Stop();
	_bgmClip = clip;
	_bgm->clip = clip;
	_bgm->outputAudioMixerGroup = GetMixerGroup(key);
	// The record can't be null here, since LoadClip returns a clip only for a key that has one.
	_bgm->volume = GetData(key)->volume;
	_bgm->Play();
	_playingBgmId = std::string(key);
}

float SoundPlayer::BgmTargetVolume()
{
	const auto record = _playingBgmId.empty() ? nullptr : GetData(_playingBgmId);
	return record ? record->volume : 1.0f;
}

void SoundPlayer::PlayBgmFadeInOut(std::string_view key, float outDuration, float inDuration)
{
	if (!_bgm || _playingBgmId == key)
		return;
	const auto record = GetData(key);
	if (!record)
		return;
	// Ends earlier fades on this source so that two don't write its volume together; a track
	// switch still pending from an earlier call goes with them.
	Engine::Tweens::Kill(_bgm.Get());
	Engine::Sequence sequence = Engine::Tweens::NewSequence();
	// Makes the source the sequence's target, so that a later Kill on the source finds the whole
	// sequence.
	sequence.SetTarget(_bgm.Get());
	// With no music playing, the fade-out is left out and the switch comes at once, whatever
	// `outDuration` says.
	if (IsPlayingBgm())
		sequence.Append(Engine::TweenShortcuts::Fade(_bgm.Get(), 0.0f, outDuration).SetEase(Engine::Ease::Linear));
	const Engine::Ref<SoundPlayer> self = this;
	// Runs after the fade-out, when the player may be gone and the caller's text too; hence the
	// checked reference and the copied key.
	sequence.AppendCallback(
	    [self, key = std::string(key)]
	    {
		    if (!self || !self->_bgm)
			    return;
		    self->PlayBgm(key);
		    // PlayBgm has just set the record's volume; the fade-in has to start from silence.
		    self->_bgm->volume = 0.0f;
	    });
	sequence.Append(Engine::TweenShortcuts::Fade(_bgm.Get(), record->volume, inDuration).SetEase(Engine::Ease::Linear));
}

// Changes only the volume: fading in does not start a stopped track.
void SoundPlayer::FadeBgm(bool isIn, float duration, bool stopAfterOut)
{
	if (!_bgm)
		return;
	Engine::Tweens::Kill(_bgm.Get());
	Engine::Tween fade = Engine::TweenShortcuts::Fade(_bgm.Get(), isIn ? BgmTargetVolume() : 0.0f, duration);
	if (!isIn && stopAfterOut)
	{
		const Engine::Ref<SoundPlayer> self = this;
		fade.OnComplete(
		    [self]
		    {
			    if (self)
				    self->StopBgm();
		    });
	}
}

Engine::Routine SoundPlayer::FadeBgmCR(bool isIn, float duration, bool stopAfterOut)
{
	if (!_bgm)
		co_return;
	const float start = _bgm->volume;
	const float end = isIn ? BgmTargetVolume() : 0.0f;
	// A duration of zero or less skips the loop, and with it the division. The source is tested
	// again after each wait, as it can be destroyed in between.
	for (float elapsed = 0.0f; elapsed < duration && _bgm;)
	{
		elapsed += Engine::Time::DeltaTime();
		// Fading from 1 to 0 over 2 s, the volume is 0.75 after 0.5 s; the clamp keeps a long last
		// frame from overshooting the end.
		_bgm->volume = start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (end - start);
		co_await Engine::WaitFrame();
	}
	if (!_bgm)
		co_return;
	// A fade of no length still ends at its end volume.
	_bgm->volume = end;
	if (!isIn && stopAfterOut)
		StopBgm();
}

} // namespace Korvo
