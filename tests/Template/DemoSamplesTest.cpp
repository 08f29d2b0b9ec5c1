// The demo's samples and its mended dead ends, used as the player would: through its buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DemoFixture.h"
#include "Korvo/Events/EventName.h"
#include "Korvo/Template/Attendance/ExampleUIAttendanceElement.h"
#include "Korvo/Template/Demo/ExampleUIManager.h"
#include "Korvo/Template/Demo/UIAttendancePopup.h"
#include "Korvo/Template/Demo/UIPopupManager_NonFramework.h"
#include "Korvo/Template/Demo/UISampleRunState.h"
#include "Korvo/Template/Demo/UISampleView.h"
#include "Korvo/Template/Options/ExampleUIOptionPopupView.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupState.h"
#include "Korvo/Template/Samples/ExampleSoundManager.h"
#include "Korvo/Template/Samples/LocalSaveDemo.h"
#include "Korvo/Template/Samples/LocalSaveUserDataDemo.h"
#include "Korvo/Template/Samples/SequenceObjectDemo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"

using namespace Korvo;
using namespace Korvo::Demo;

namespace
{
std::shared_ptr<UISampleRunState> Screen()
{
	// Null when the current screen is of another type.
	return std::dynamic_pointer_cast<UISampleRunState>(UIStateManager::Instance()->GetCurState());
}
UISampleView* Lobby()
{
	return ExampleUIManager::Instance()->UISampleView();
}
template <typename T> T* Find()
{
	// Searches the running scene by type, so a test can reach a sample without knowing where it
	// sits.
	return Engine::Runtime::Instance().FindObjectOfType<T>();
}
/// The reward popup on top, or null.
std::shared_ptr<UI::ExampleUIRewardPopupState> RewardPopup()
{
	return std::dynamic_pointer_cast<UI::ExampleUIRewardPopupState>(Screen()->CurPopup());
}
} // namespace

TEST_F(DemoTest, TheRewardButtonsGrantTableRewardsAndTheHeaderFollowsAtOnce)
{
	// A fresh user has 100 gold and 1 gem, so the numbers below are running totals: this reward
	// brings the gold to 200.
	Click("REWARD");
	auto single = RewardPopup();
	ASSERT_NE(single, nullptr);
	EXPECT_EQ(single->Model()->PopupName(), "TemplateUIRewardSinglePopup");
	EXPECT_EQ(single->Model()->GetCurrentRewardData()->rewardType, RewardType::Gold) << "a row of the reward table";
	UIStateManager::Send(EventName::ClosePopup);
	// The labels are read one frame after the close.
	Frames(1);
	EXPECT_EQ(UserData::ExampleUserDataManager::User()->gold, 200);
	EXPECT_EQ(Lobby()->textGold->GetText(), "200") << "no tab switch or restart needed";
	EXPECT_EQ(Find<Korvo::LocalSaveUserDataDemo>()->txtLv->GetText(), "Gold:200") << "so does the user-data sample";

	Click("MULTI REWARD");
	auto multi = RewardPopup();
	ASSERT_NE(multi, nullptr);
	EXPECT_EQ(multi->Model()->PopupName(), "TemplateUIRewardMultiPopup");
	// Three rewards are listed, of which the header shows the gold and the gems: 200 + 50 = 250
	// gold and 1 + 5 = 6 gems.
	EXPECT_EQ(multi->Model()->GetRewardListCount(), 3);
	UIStateManager::Send(EventName::ClosePopup);
	Frames(1);
	EXPECT_EQ(Lobby()->textGold->GetText(), "250");
	EXPECT_EQ(Lobby()->textGem->GetText(), "6");
}

TEST_F(DemoTest, ThePlainAttendancePopupClaimsTodayOnceAndOpensItsReward)
{
	Click("PLAIN ATTENDANCE");
	// A reference to the manager's own stack, so later changes to it show here.
	auto& stack = UIPopupManager_NonFramework::Instance()->stack;
	ASSERT_EQ(stack.size(), 1u);
	auto* popup = dynamic_cast<UIAttendancePopup*>(stack.front().Get());
	ASSERT_NE(popup, nullptr);
	// With fresh data the first element is the day that can be claimed and the second is the day
	// after.
	auto* today = dynamic_cast<UI::ExampleUIAttendanceElement*>(popup->View->elementList[0].Get());
	auto* tomorrow = dynamic_cast<UI::ExampleUIAttendanceElement*>(popup->View->elementList[1].Get());
	ASSERT_NE(today, nullptr);
	tomorrow->OnRewardClick();
	EXPECT_EQ(RewardPopup(), nullptr) << "not the day to claim";
	today->OnRewardClick();
	EXPECT_TRUE(UserData::ExampleUserDataManager::Attendance()->datas[0]->IsRewarded());
	ASSERT_NE(RewardPopup(), nullptr);
	EXPECT_TRUE(today->goDone->IsActiveSelf()) << "the cell shows its claim";
	UIStateManager::Send(EventName::ClosePopup);
	// The day is already marked as rewarded, so the same click now opens nothing.
	today->OnRewardClick();
	EXPECT_EQ(RewardPopup(), nullptr) << "claimed once only";
}

TEST_F(DemoTest, TheSequencerSampleFliesItsClonesToTheTarget)
{
	Click("Tab2");
	// Lets the tab's slide finish before its button is used.
	Seconds(0.5);
	Click("CURVE");
	// At one clone per 0.1 s at least two exist after 0.35 s. The check is a lower bound, so it
	// doesn't hang on the frame in which a clone appears.
	Seconds(0.35);
	auto* sample = Find<Korvo::SequenceObjectDemo>();
	ASSERT_NE(sample, nullptr);
	EXPECT_GE(sample->objects.size(), 2u) << "a clone every 0.1 s";
	// Long enough for the remaining clones to start, fly and be removed, which empties the list.
	Seconds(2.5);
	EXPECT_TRUE(sample->objects.empty()) << "every clone arrived and went";
}

TEST_F(DemoTest, TheLocalSaveSampleKeepsItsLevelInItsFile)
{
	Click("Tab4");
	Seconds(0.5);
	auto* sample = Find<Korvo::LocalSaveDemo>();
	ASSERT_NE(sample, nullptr);
	EXPECT_EQ(sample->txtLv->GetText(), "Lv:10");
	// One change raises the level from 10 to 11, and the save then writes the file in the
	// fixture's own folder.
	Click("FileCHANGE");
	Click("FileSAVE");
	EXPECT_EQ(sample->txtLv->GetText(), "Lv:11");
	EXPECT_TRUE(std::filesystem::exists(folder / LocalSaveDemo::kFileName));
}

namespace
{
/// The demo on the sound device of SDL's dummy driver: what it mixes is measured, not heard.
class DemoSoundTest : public DemoTest
{
protected:
	void SetUp() override
	{
		// The device is opened before the demo boots, so the demo's sound player finds the mixer
		// in place. TearDown goes the other way round: the demo first, then the device.
		Engine::AudioSystem::Instance().Open(Engine::AudioMode::Device);
		DemoTest::SetUp();
	}
	void TearDown() override
	{
		DemoTest::TearDown();
		Engine::AudioSystem::Instance().Close();
	}
	/// The loudest sample mixed over a quarter of a second of real time, frames running. What was
	/// mixed before the last change reached the device is not counted: a frame passes the change on,
	/// and a buffer the device was mixing meanwhile is done by the end of the wait.
	static int Loudest(Engine::MixerAudioBackend& device)
	{
		Frames(1);
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
		// Taking the peak also starts a new measurement, so this value is dropped on purpose.
		device.TakeOutputPeak();
		// 12 rounds of 20 ms make about 240 ms. The sleeps are needed because the device mixes in
		// real time, while Frames moves game time alone.
		for (int i = 0; i < 12; ++i)
		{
			Frames(1);
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
		return device.TakeOutputPeak();
	}
	static SoundPlayer& Player() { return *ExampleSoundManager::Instance()->soundPlayer.Get(); }
};
} // namespace

TEST_F(DemoSoundTest, TheMusicPlaysThroughTheMixerAndTheOptionSwitchSilencesIt)
{
	// The cast gives null if the audio system runs on another backend, and then there is no output
	// to measure.
	auto* device = dynamic_cast<Engine::MixerAudioBackend*>(&Engine::AudioSystem::Instance().Backend());
	ASSERT_NE(device, nullptr) << "SDL_mixer on the dummy driver";
	// The silent baseline: without it the peak measured after the click could come from something
	// other than the music.
	EXPECT_EQ(Loudest(*device), 0) << "nothing plays by itself";
	Click("PLAY MUSIC");
	EXPECT_EQ(Player().playingBgmId(), "Sound_101001");
	EXPECT_TRUE(Player().IsPlayingBgm());
	// The threshold stands well above silence, so a track that starts but is barely audible fails
	// as well.
	EXPECT_GT(Loudest(*device), 1000) << "a first start plays at full volume";

	Click("OPTIONS");
	auto* options = Find<UI::ExampleUIOptionPopupView>();
	ASSERT_NE(options, nullptr);
	// Muting leaves the track running at zero output. That is why the second click brings the
	// sound back without starting the music again.
	options->OnBGMClick();
	EXPECT_EQ(options->textBGM->GetText(), "Off");
	EXPECT_TRUE(Player().muteBgm()) << "the switch reaches the sound player";
	EXPECT_TRUE(Player().IsPlayingBgm()) << "muted, not stopped";
	EXPECT_EQ(Loudest(*device), 0) << "Off is silence";
	options->OnBGMClick();
	EXPECT_FALSE(Player().muteBgm());
	EXPECT_GT(Loudest(*device), 1000);

	options->OnSFXClick();
	EXPECT_TRUE(Player().muteSfx());
	// Callers of PlaySfx get null while effects are muted, so the result has to be checked before
	// use.
	EXPECT_EQ(Player().PlaySfx("Sound_101002", false, 0.5f), nullptr) << "a muted effect makes no source";
}

TEST_F(DemoSoundTest, TheMuteToggleOfTheSoundSampleIsTheOptionSwitch)
{
	// The sample's button changes both the player's mute flag and the stored option, with opposite
	// meanings: muteBgm true goes with isBGM false. The same button switches it back.
	Click("MUTE MUSIC");
	EXPECT_TRUE(Player().muteBgm());
	EXPECT_FALSE(UserData::ExampleUserDataManager::Option()->isBGM) << "the options popup shows Off";
	Click("MUTE MUSIC");
	EXPECT_TRUE(UserData::ExampleUserDataManager::Option()->isBGM);
}
