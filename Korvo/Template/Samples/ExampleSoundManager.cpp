#include "Korvo/Template/Samples/ExampleSoundManager.h"

#include <memory>

#include "Korvo/Template/Samples/ExampleSoundDataBinder.h"
#include "engine/Log.h"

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
	if (SoundPlayer* player = soundPlayer.Get())
		player->Initialize(std::make_shared<ExampleSoundDataBinder>());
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
	if (SoundPlayer* player = soundPlayer.Get())
		player->muteBgm(!player->muteBgm());
}

void ExampleSoundManager::ToggleMuteSfx()
{
	if (SoundPlayer* player = soundPlayer.Get())
		player->muteSfx(!player->muteSfx());
}

void ExampleSoundManager::SetMasterVolume(float value)
{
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
