#pragma once

#include <string_view>

#include "Korvo/Singletons/MonoSingletonDontDestory.h"
#include "Korvo/Sound/SoundPlayer.h"
#include "engine/Ref.h"

namespace Korvo
{

/// The template's sound service: a kept scene singleton over the sound player among its
/// children, playing the keys of the template sound table. Without a sound player every call
/// does nothing (its wake says so once).
///
/// The options popup's music and effects switches (the template user data's option record) and
/// the player's two mutes are one setting: the switches are applied when the manager starts and
/// whenever they flip, and the mute toggles set the switches. A first start, with no volume
/// stored yet, plays at full volume.
class ExampleSoundManager : public MonoSingletonDontDestory<ExampleSoundManager>
{
public:
	static constexpr const char* SNAPSHOT_UNPAUSED = "Unpaused";
	static constexpr const char* SNAPSHOT_PAUSED = "Paused";

	Engine::Ref<SoundPlayer> soundPlayer;

	/// Gives the player the template sound table as its data source.
	void Initialize();
	void PlayBgm(std::string_view soundId);
	void StopBgm();
	void PlaySfx(std::string_view soundId);
	void PlaySfx(std::string_view soundId, float delay);
	void PlaySfx(std::string_view soundId, int overlapMax, float volume, bool doLoop, float delay);
	/// Flip the mute and the option switch with it (in memory, saved with the user data).
	void ToggleMuteBgm();
	void ToggleMuteSfx();
	/// Mutes what the option record switches off and unmutes what it switches on.
	void ApplyOptions();
	void SetMasterVolume(float value);
	void SetBgmVolume(float value);
	void SetSfxVolume(float value);
	/// Switches the master mix to the snapshot at once.
	void SetSnapShot(std::string_view snapShotId);

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo
