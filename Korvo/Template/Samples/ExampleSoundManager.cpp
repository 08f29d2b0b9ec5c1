/*
 * Puts a child SoundPlayer behind a singleton and keeps its mute state in step with the user's
 * sound options. Awake finds the player, and Initialize then gives it the sound table, fills in
 * missing volumes and applies the options, so it has to run after Awake. Playback and volume calls
 * pass straight to the player and do nothing without one.
 */
#include "Korvo/Template/Samples/ExampleSoundManager.h"

#include <memory>
#include <utility>

#include "Korvo/Template/Samples/ExampleSoundDataBinder.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"

namespace Korvo
{

void ExampleSoundManager::Awake()
{
	MonoSingletonDontDestory<ExampleSoundManager>::Awake();
	soundPlayer = GetComponentInChildren<SoundPlayer>(true);
	if (!soundPlayer)
		Engine::Log::Error("ExampleSoundManager on '" + GetGameObject()->GetName() +
		                   "' has no SoundPlayer among its children; it plays nothing");
}

void ExampleSoundManager::Initialize()
{
	SoundPlayer* player = soundPlayer.Get();
	if (!player)
		return;
	player->Initialize(std::make_shared<ExampleSoundDataBinder>());
	// The player's stored volumes default to silence; the template's first start is to be heard.
	const std::pair<const char*, void (SoundPlayer::*)(float)> volumes[] = {
	    {SoundPlayer::MASTER_VOLUME_KEY, &SoundPlayer::volumeMaster},
	    {SoundPlayer::BGM_VOLUME_KEY, &SoundPlayer::volumeBgm},
	    {SoundPlayer::SFX_VOLUME_KEY, &SoundPlayer::volumeSfx}};
	// Only a missing key gets full volume, so a level the user saved earlier, even 0, survives the
	// next start.
	for (const auto& [key, store] : volumes)
		if (!Engine::Preferences::HasKey(key))
			(player->*store)(1.0f);
	// Mutes are applied last, once the player has its data source and volumes.
	ApplyOptions();
}

void ExampleSoundManager::ApplyOptions()
{
	SoundPlayer* player = soundPlayer.Get();
	const auto option = UserData::ExampleUserDataManager::Option();
	if (!player || !option)
		return;
	// The option means "on" and the player's flag means "muted", hence the negation: isBGM = true
	// wants muteBgm = false. The setter is called only on a difference, so repeated calls change
	// nothing.
	if (player->muteBgm() != !option->isBGM)
		player->muteBgm(!option->isBGM);
	if (player->muteSfx() != !option->isSFX)
		player->muteSfx(!option->isSFX);
}

void ExampleSoundManager::PlayBgm(std::string_view soundId)
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->PlayBgm(soundId);
}

void ExampleSoundManager::StopBgm()
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->StopBgm();
}

void ExampleSoundManager::PlaySfx(std::string_view soundId)
{
	// The float literal selects the overload with a delay.
	PlaySfx(soundId, 0.0f);
}

void ExampleSoundManager::PlaySfx(std::string_view soundId, float delay)
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->PlaySfx(soundId, false, delay);
}

void ExampleSoundManager::PlaySfx(std::string_view soundId, int overlapMax, float volume, bool doLoop, float delay)
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->PlaySfx(soundId, overlapMax, volume, doLoop, delay);
}

void ExampleSoundManager::ToggleMuteBgm()
{
	SoundPlayer* player = soundPlayer.Get();
	if (!player)
		return;
	player->muteBgm(!player->muteBgm());
	// The option is read back from the player after the switch, so it follows the state the player
	// really has. The toggle still works without user data, but then the choice is not recorded.
	if (const auto option = UserData::ExampleUserDataManager::Option())
		option->isBGM = !player->muteBgm();
}

void ExampleSoundManager::ToggleMuteSfx()
{
	SoundPlayer* player = soundPlayer.Get();
	if (!player)
		return;
	player->muteSfx(!player->muteSfx());
	if (const auto option = UserData::ExampleUserDataManager::Option())
		option->isSFX = !player->muteSfx();
}

void ExampleSoundManager::SetMasterVolume(float value)
{
	// Without a player the value is dropped, not kept for later; the same holds for the other two
	// volumes.
	if (SoundPlayer* player = soundPlayer.Get())
		player->volumeMaster(value);
}

void ExampleSoundManager::SetBgmVolume(float value)
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->volumeBgm(value);
}

void ExampleSoundManager::SetSfxVolume(float value)
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->volumeSfx(value);
}

void ExampleSoundManager::SetSnapShot(std::string_view snapShotId)
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->SetSnapShot(snapShotId, 0.0f);
}

} // namespace Korvo
