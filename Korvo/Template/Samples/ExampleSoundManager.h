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
	void ToggleMuteBgm();
	void ToggleMuteSfx();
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
