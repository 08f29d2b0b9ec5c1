// Korvo/Template/Samples: the framework's sample components: sound, sequencer, local save.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Korvo
{

class SoundPlayer;

/// The sound sample: plays the template's music and effect, toggles the two mutes (their images
/// go grey while muted), switches the paused and unpaused mixes, and keeps the three volumes on
/// its sliders. Works through ExampleSoundManager; without one it does nothing.
class SoundDemo : public Engine::Component
{
public:
	static constexpr const char* kMusic = "Sound_101001";
	static constexpr const char* kEffect = "Sound_101002";

	Engine::Ref<Engine::Image> imgMuteBgm;
	Engine::Ref<Engine::Image> imgMuteSfx;
	Engine::Ref<Engine::Slider> sliderMaster;
	Engine::Ref<Engine::Slider> sliderVolumeBgm;
	Engine::Ref<Engine::Slider> sliderVolumeSfx;

	void Refresh();
	void OnPlayBgmClick();
	void OnStopBgmClick();
	void OnPlaySfxClick();
	void OnPlaySfxDelayClick();
	void OnMuteBgmClick();
	void OnMuteSfxClick();
	void OnSnapshotPausedClick();
	void OnSnapshotUnpausedClick();

protected:
	void Start() override;
	bool WantsUpdates() const override { return false; }

private:
	static SoundPlayer* Player();
};

} // namespace Korvo
