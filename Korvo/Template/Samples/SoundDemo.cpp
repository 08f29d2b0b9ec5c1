/*
 * Connects the demo's buttons and sliders to the sound manager's player. Clicks go to the manager,
 * slider moves go straight to the player's volume setters, and Refresh copies the player's state
 * back into the view. The manager is looked up on each use, so nothing here holds on to it.
 */
#include "Korvo/Template/Samples/SoundDemo.h"

#include "Korvo/Template/Samples/ExampleSoundManager.h"

namespace Korvo
{
namespace
{
const Engine::Color kMutedTint{0.5f, 0.5f, 0.5f, 1.0f};

void Tint(Engine::Image* image, bool muted)
{
	if (image)
		image->color = muted ? kMutedTint : Engine::Color::White();
}

/// Shows the stored volume and stores every change the player makes.
void Bind(Engine::Slider* slider, float stored, void (SoundPlayer::*store)(float))
{
	if (!slider)
		return;
	// Set without notifying, so that showing the stored volume does not write it back through the
	// listener.
	slider->SetValueWithoutNotify(stored);
	// Refresh binds again after every mute click; without clearing, each click would leave one
	// more listener that stores the same value.
	slider->onValueChanged.RemoveAllListeners();
	// Captures only the setter and finds the player at the time of the change, so the slider may
	// outlive the manager.
	slider->onValueChanged.AddListener(
	    [store](float value)
	    {
		    if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
			    if (SoundPlayer* player = manager->soundPlayer.Get())
				    (player->*store)(value);
	    });
}
} // namespace

SoundPlayer* SoundDemo::Player()
{
	ExampleSoundManager* manager = ExampleSoundManager::Instance();
	return manager ? manager->soundPlayer.Get() : nullptr;
}

void SoundDemo::Start()
{
	// Comes before Refresh so that the player has its sound table by the time the view is filled.
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->Initialize();
	Refresh();
}

void SoundDemo::Refresh()
{
	SoundPlayer* player = Player();
	if (!player)
		return;
	Tint(imgMuteBgm.Get(), player->muteBgm());
	Tint(imgMuteSfx.Get(), player->muteSfx());
	// The name is overloaded: the call without arguments reads the volume, and Bind's parameter
	// type picks the overload that takes a float.
	Bind(sliderMaster.Get(), player->volumeMaster(), &SoundPlayer::volumeMaster);
	Bind(sliderVolumeBgm.Get(), player->volumeBgm(), &SoundPlayer::volumeBgm);
	Bind(sliderVolumeSfx.Get(), player->volumeSfx(), &SoundPlayer::volumeSfx);
}

void SoundDemo::OnPlayBgmClick()
{
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->PlayBgm(kMusic);
}

void SoundDemo::OnStopBgmClick()
{
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->StopBgm();
}

void SoundDemo::OnPlaySfxClick()
{
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->PlaySfx(kEffect);
}

void SoundDemo::OnPlaySfxDelayClick()
{
	// The float argument selects the delay overload, so the effect is asked for one second later.
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->PlaySfx(kEffect, 1.0f);
}

void SoundDemo::OnMuteBgmClick()
{
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->ToggleMuteBgm();
	// The toggle changes only the sound side; the image tint follows through this refresh.
	Refresh();
}

void SoundDemo::OnMuteSfxClick()
{
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->ToggleMuteSfx();
	Refresh();
}

void SoundDemo::OnSnapshotPausedClick()
{
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->SetSnapShot(ExampleSoundManager::SNAPSHOT_PAUSED);
}

void SoundDemo::OnSnapshotUnpausedClick()
{
	if (ExampleSoundManager* manager = ExampleSoundManager::Instance())
		manager->SetSnapShot(ExampleSoundManager::SNAPSHOT_UNPAUSED);
}

} // namespace Korvo
