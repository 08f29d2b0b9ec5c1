/*
 * Checks the sound player against a recording audio backend. Sound records come from a table in
 * memory, clips are silent WAV files of known length, and the shipped mixers are copied into a
 * temporary resources folder. A typical test makes a call, advances the frames so that the backend
 * sees it, and then reads the voices: how many play a clip, at what gain and through which group.
 * Sixty frames are one second, which the frame counts rely on. Volumes and mutes are kept in
 * preferences that outlive a player, so they are wiped before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "Korvo/Sound/SoundPlayer.h"
#include "Korvo/Sound/SoundPlayerStringEx.h"
#include "engine/PlatformFixture.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"

using namespace Korvo;
using Engine::RecordingAudioBackend;

namespace
{
/// Sound records by key, as a sound table would give them.
class TableSoundData : public ISoundData
{
public:
	// The transparent comparison lets find take the string_view key without building a string.
	std::map<std::string, BaseSoundBindData, std::less<>> records;
	// Counts lookups, which shows whether the player keeps an answer or asks again.
	int asked = 0;

	// Returns nullptr for an unknown key, and otherwise a copy, so later changes to the table do
	// not reach a record already handed out.
	std::shared_ptr<const BaseSoundBindData> GetData(std::string_view key) override
	{
		++asked;
		const auto found = records.find(key);
		return found == records.end() ? nullptr : std::make_shared<BaseSoundBindData>(found->second);
	}
};

/// A silent mono 16-bit WAV file of the given length.
std::string Wav(float seconds)
{
	const uint32_t rate = 8000;
	// Two bytes for each 16-bit sample: 0.5 s gives 4000 samples and 8000 bytes.
	const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
	std::string wav;
	// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 8000 is
	// 0x1F40 and goes out as 40 1F.
	const auto put = [&wav](uint32_t value, int size)
	{
		for (int i = 0; i < size; ++i)
			wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
	};
	wav += "RIFF";
	// The RIFF size leaves out its own eight bytes of tag and length: 36 bytes of remaining header
	// plus the samples.
	put(36 + bytes, 4);
	wav += "WAVEfmt ";
	// Length of the format block that follows, up to the bits per sample.
	put(16, 4);
	put(1, 2); // PCM
	put(1, 2); // mono
	put(rate, 4);
	// Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
	// with mono 16-bit sound.
	put(rate * 2, 4);
	put(2, 2);
	put(16, 2);
	wav += "data";
	put(bytes, 4);
	wav.append(bytes, '\0');
	return wav;
}

/// A sound player over the shipped mixers and clips of known lengths, with fresh preferences.
class SoundPlayerTest : public PlatformTest
{
protected:
	void SetUp() override
	{
		PlatformTest::SetUp();
		Engine::Preferences::DeleteAll();
		m_previous = Engine::Resources::Root();
		for (const char* mixer : {"Master", "Bgm", "Sfx"})
		{
			// Read through the old root, so the copying has to be done before the root is switched
			// below.
			const auto text = Engine::Resources::LoadText(std::string("Sound/Mixers/") + mixer);
			ASSERT_TRUE(text);
			resources.Write(std::string("Sound/Mixers/") + mixer + ".json", *text);
		}
		resources.Write("Sound/Clips/Sfx/Hit.wav", Wav(2.0f));
		resources.Write("Sound/Clips/UI/Click.wav", Wav(0.5f));
		resources.Write("Sound/Clips/Music/Theme.wav", Wav(4.0f));
		resources.Write("Sound/Clips/Music/Other.wav", Wav(4.0f));
		Engine::Resources::SetRoot(resources.Path());
		// The fields are clip, folder, mixer, group, volume and overlap limit. "Lost" names a clip
		// that has no file, and "Click" has a folder that already ends in a slash.
		data->records = {
		    {"Hit", {"Hit", "Sfx", "Sfx", "Sfx", 0.5f, 2}},
		    {"Click", {"Click", "UI/", "Sfx", "UI", 1.0f, 0}},
		    {"Theme", {"Theme", "Music", "Bgm", "Bgm", 0.6f, 0}},
		    {"Other", {"Other", "Music", "Bgm", "Bgm", 0.8f, 0}},
		    {"Lost", {"Gone", "Sfx", "Sfx", "Sfx", 1.0f, 1}},
		    {"Unrouted", {"Hit", "Sfx", "Sfx", "Master", 1.0f, 1}},
		};
	}
	void TearDown() override
	{
		Engine::Resources::SetRoot(m_previous);
		PlatformTest::TearDown();
	}

	// The booster flag is set before Initialize, because Initialize turns the stored volumes into
	// decibels. The component belongs to its game object, not to the fixture.
	SoundPlayer* MakePlayer(bool booster = false)
	{
		player = Engine::GameObject::Create("SoundPlayer")->AddComponent<SoundPlayer>();
		player->useVolumeBooster = booster;
		player->Initialize(data);
		return player;
	}

	static size_t Playing(const char* clip) { return Recording().PlayingClip(clip).size(); }
	// Returns -1 when no voice plays the clip, so a silent voice (0) can be told from a missing
	// one.
	static float GainOf(const char* clip)
	{
		const auto voices = Recording().PlayingClip(clip);
		return voices.empty() ? -1.0f : voices.front()->gain;
	}

	TempFolder resources;
	std::shared_ptr<TableSoundData> data = std::make_shared<TableSoundData>();
	SoundPlayer* player = nullptr;

private:
	std::filesystem::path m_previous;
};
} // namespace

TEST_F(SoundPlayerTest, AFreshInstallPlaysUnmutedAtFullVolume)
{
	MakePlayer();
	EXPECT_FALSE(player->muteBgm());
	EXPECT_FALSE(player->muteSfx());
	// Mixer volumes are in decibels, so 0 means unchanged and not silent.
	EXPECT_FLOAT_EQ(player->GetVolumeMaster(), 0.0f);
	EXPECT_FLOAT_EQ(player->GetVolumeBgm(), 0.0f);
	EXPECT_FLOAT_EQ(player->GetVolumeSfx(), 0.0f);
	EXPECT_NE(SoundPlayer::FindChild(player->GetGameObject(), "Sfx"), nullptr);
	EXPECT_NE(SoundPlayer::FindChild(player->GetGameObject(), "Bgm"), nullptr);
	EXPECT_EQ(SoundPlayer::FindChild(player->GetGameObject(), "Voice"), nullptr);
}

TEST_F(SoundPlayerTest, VolumesMapLinearlyToDecibelsAndAreStored)
{
	MakePlayer();
	// The plain scale is -80 + 80 * volume, with the volume held to 0..1: 0.5 gives -40. NaN
	// counts as 0 and must not reach the mixer.
	const std::pair<float, float> plain[] = {{0.0f, -80.0f}, {0.5f, -40.0f},  {1.0f, 0.0f},
	                                         {2.0f, 0.0f},   {-1.0f, -80.0f}, {NAN, -80.0f}};
	for (const auto& [volume, decibels] : plain)
		EXPECT_FLOAT_EQ(player->ConvertToMixerVolume(volume), decibels) << volume;
	player->volumeSfx(0.5f);
	EXPECT_FLOAT_EQ(player->GetVolumeSfx(), -40.0f);
	EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(SoundPlayer::SFX_VOLUME_KEY), 0.5f);
	EXPECT_FLOAT_EQ(player->volumeSfx(), 0.5f);

	player->useVolumeBooster = true;
	// The booster widens the scale to -80 + 100 * volume: 0.5 gives -30, and 1 gives +20, above
	// the normal level.
	EXPECT_FLOAT_EQ(player->ConvertToMixerVolume(0.5f), -30.0f);
	EXPECT_FLOAT_EQ(player->ConvertToMixerVolume(1.0f), 20.0f);
	player->volumeMaster(1.0f);
	EXPECT_FLOAT_EQ(player->GetVolumeMaster(), 20.0f);

	// A new player starts from what was stored.
	Engine::Preferences::SetFloat(SoundPlayer::BGM_VOLUME_KEY, 0.25f);
	Engine::Preferences::SetInt(SoundPlayer::SFX_MUTE_KEY, 1);
	// The new player has no booster set, so its stored 0.25 becomes -80 + 20 = -60.
	SoundPlayer* second = Engine::GameObject::Create("Second")->AddComponent<SoundPlayer>();
	second->Initialize(data);
	EXPECT_FLOAT_EQ(second->GetVolumeBgm(), -60.0f);
	EXPECT_TRUE(second->muteSfx());
	EXPECT_EQ(second->PlaySfx("Hit", false, 0.0f), nullptr) << "muted effects make no sources";
}

TEST_F(SoundPlayerTest, TheOverlapLimitCountsOwnSourcesUntilTheyEnd)
{
	MakePlayer();
	// A sound is refused when more than overlapMax of its key are running. The counts before the
	// three calls are 0, 1 and 2, which all pass; the fourth call finds 3.
	for (int i = 0; i < 3; ++i)
		EXPECT_NE(player->PlaySfx("Hit", false, 0.0f), nullptr) << "overlapMax 2 lets a third start";
	Frames(1);
	EXPECT_EQ(Playing("Hit"), 3u);
	EXPECT_NEAR(GainOf("Hit"), 0.5f, 1e-5f) << "the record's volume";
	EXPECT_EQ(player->PlaySfx("Hit", false, 0.0f), nullptr);
	Frames(121); // past the two seconds of the clip
	EXPECT_EQ(Playing("Hit"), 0u);
	// The ended sources have left the count, so the key can start again.
	EXPECT_NE(player->PlaySfx("Hit", false, 0.0f), nullptr);

	// No limit, loop or delay: a one-shot on the shared source, not counted.
	EXPECT_EQ(player->PlaySfx("Click", false, 0.0f), nullptr);
	Frames(1);
	EXPECT_EQ(Playing("Click"), 1u);
	// The longer overload takes limit, volume, loop and delay from the caller. Looping gives the
	// sound a counted source even with limit 0: the first call finds 0 running and starts, the
	// second finds 1 and is refused.
	EXPECT_NE(player->PlaySfx("Click", 0, 1.0f, true, 0.0f), nullptr) << "none of it counted yet";
	EXPECT_EQ(player->PlaySfx("Click", 0, 1.0f, true, 0.0f), nullptr);
}

TEST_F(SoundPlayerTest, EffectsFreeThemselvesAfterDelayAndClipEvenInAPausedGame)
{
	MakePlayer();
	// With game time stopped, delay and lifetime have to run on unscaled time, or the sources
	// would stay for ever.
	Engine::Time::SetTimeScale(0.0f);
	// One second of delay and two of clip: the source has to go 180 frames after the call.
	const auto delayed = player->PlaySfx("Hit", 2, 1.0f, false, 1.0f);
	ASSERT_NE(delayed, nullptr);
	Frames(30); // 0.5 s
	EXPECT_EQ(Playing("Hit"), 0u) << "still waiting for its delay";
	Frames(30);
	// One frame more, so the check does not sit exactly on the one-second mark.
	Frames(1);
	EXPECT_EQ(Playing("Hit"), 1u);
	// 61 + 115 = 176 frames, just short of the end; the 6 frames after that pass it.
	Frames(115); // 2.93 s after the call
	EXPECT_TRUE(delayed->audioSource);
	Frames(6);
	EXPECT_FALSE(delayed->audioSource) << "destroyed 3 s after the call";

	const auto looping = player->PlaySfx("Hit", 2, 1.0f, true, 0.0f);
	// Ten seconds, five times the length of the clip.
	Frames(600);
	EXPECT_TRUE(looping->audioSource) << "a loop never ends by itself";
}

TEST_F(SoundPlayerTest, EachStopLoopStopsTheOldestLoopOfItsKey)
{
	MakePlayer();
	// A limit of 5 leaves room for all three sounds, so none of them is refused.
	const auto first = player->PlaySfx("Hit", 5, 1.0f, true, 0.0f);
	const auto second = player->PlaySfx("Hit", 5, 1.0f, true, 0.0f);
	const auto once = player->PlaySfx("Hit", 5, 1.0f, false, 0.5f);
	// No loop of this key exists, and the loops of "Hit" must not be touched.
	player->StopLoop("Click");
	player->StopLoop("Hit");
	// No frame has passed, so the source may still exist while waiting to be destroyed; either
	// state is accepted as long as it does not play.
	EXPECT_FALSE(first->audioSource.Get() && first->audioSource->IsPlaying());
	EXPECT_TRUE(second->audioSource->IsPlaying());
	player->StopLoop("Hit");
	Frames(1);
	EXPECT_FALSE(second->audioSource);
	EXPECT_TRUE(once->audioSource) << "a sound that does not loop is not a loop to stop";
	// Only the sound that does not loop is left, so this call finds nothing to stop.
	player->StopLoop("Hit");
	first->StopAndDestroy(); // a second stop does nothing
}

TEST_F(SoundPlayerTest, MutingEffectsSilencesEverySourceAndStopsNewOnes)
{
	MakePlayer();
	const auto loop = player->PlaySfx("Hit", 2, 1.0f, true, 0.0f);
	player->PlayOneshot("Click");
	Frames(1);
	ASSERT_GT(GainOf("Hit"), 0.0f);
	player->muteSfx(true);
	Frames(1);
	// The voices keep running at gain 0 and are not stopped, which is why the loop is heard again
	// after unmuting.
	EXPECT_FLOAT_EQ(GainOf("Hit"), 0.0f);
	EXPECT_FLOAT_EQ(GainOf("Click"), 0.0f);
	// One loop is running and the limit is 2, so it is the mute that refuses this one.
	EXPECT_EQ(player->PlaySfx("Hit", 2, 1.0f, true, 0.0f), nullptr);
	EXPECT_EQ(Engine::Preferences::GetInt(SoundPlayer::SFX_MUTE_KEY), 1);
	player->muteSfx(false);
	Frames(1);
	EXPECT_GT(GainOf("Hit"), 0.0f);
}

TEST_F(SoundPlayerTest, OneShotsOfTwoGroupsKeepTheirOwnGroups)
{
	MakePlayer();
	player->PlayOneshot("Hit");
	player->PlayOneshot("Click");
	Frames(1);
	ASSERT_EQ(Playing("Hit"), 1u);
	// A source sends all it plays to one group, so the second one-shot must not reroute the first,
	// which is still sounding.
	EXPECT_NE(Recording().PlayingClip("Hit").front()->group, Recording().PlayingClip("Click").front()->group);
	// The pause snapshot silences game effects, not the interface.
	player->PauseSfxPlay(true, 0.0f);
	Frames(1);
	EXPECT_FLOAT_EQ(GainOf("Hit"), 0.0f);
	EXPECT_NEAR(GainOf("Click"), 1.0f, 1e-5f);
	player->PauseSfxPlay(false, 0.0f);
	Frames(1);
	EXPECT_NEAR(GainOf("Hit"), 0.5f, 1e-5f);
	// One call has to stop the one-shots of every group: no voice of either clip may be left.
	player->StopOneshot();
	Frames(1);
	EXPECT_EQ(Recording().Playing().size(), 0u);
}

TEST_F(SoundPlayerTest, MusicSwitchesTracksOnlyForAnotherKeyAndEvenWhileMuted)
{
	MakePlayer();
	player->PlayBgm("Theme");
	Frames(1);
	// The voice id changes when a clip is started anew, so an equal id later proves that the music
	// was not restarted.
	const int voice = Recording().PlayingClip("Theme").front()->id;
	EXPECT_NEAR(GainOf("Theme"), 0.6f, 1e-5f);
	player->PlayBgm("Theme");
	Frames(1);
	EXPECT_EQ(Recording().PlayingClip("Theme").front()->id, voice) << "the same key goes on from where it is";
	player->PlayBgm("Other");
	Frames(1);
	EXPECT_EQ(Playing("Theme"), 0u);
	EXPECT_EQ(player->playingBgmId(), "Other");

	player->muteBgm(true);
	player->PlayBgm("Theme");
	Frames(1);
	EXPECT_EQ(player->playingBgmId(), "Theme");
	// Exactly 0 and not -1: the new track is running silently, so unmuting has only to raise its
	// gain.
	EXPECT_FLOAT_EQ(GainOf("Theme"), 0.0f);
	EXPECT_EQ(Playing("Other"), 0u);
	player->muteBgm(false);
	Frames(1);
	EXPECT_NEAR(GainOf("Theme"), 0.6f, 1e-5f) << "unmuting plays what was asked for last";

	player->StopBgm();
	// Stopping takes effect at once, without a frame, and also clears the key so that the same
	// track can be started again.
	EXPECT_FALSE(player->IsPlayingBgm());
	EXPECT_EQ(player->playingBgmId(), "");
}

TEST_F(SoundPlayerTest, FadesEndAtTheRecordsVolume)
{
	MakePlayer();
	player->PlayBgm("Theme");
	// A fade to the key that is already playing is ignored; otherwise the gain would dip within
	// these 10 frames.
	player->PlayBgmFadeInOut("Theme", 1.0f, 1.0f);
	Frames(10);
	EXPECT_NEAR(GainOf("Theme"), 0.6f, 1e-5f) << "the playing key is not faded";

	// The old track fades out for half a second, then the new one fades in for half a second.
	// After 15 of the 30 frames the gain is half of 0.6.
	player->PlayBgmFadeInOut("Other", 0.5f, 0.5f);
	Frames(15); // a quarter second: half way out
	EXPECT_NEAR(GainOf("Theme"), 0.3f, 0.03f);
	// 35 frames in all: the fade out is over and the key has changed, but the fade in is still
	// under way.
	Frames(20);
	EXPECT_EQ(player->playingBgmId(), "Other");
	Frames(40);
	// The fade in ends at this record's own 0.8, not at the 0.6 of the track before.
	EXPECT_NEAR(GainOf("Other"), 0.8f, 1e-5f);

	// The first argument is the direction, false being out, and the last tells whether to stop the
	// track and clear its key at the end.
	player->FadeBgm(false, 0.5f, true);
	Frames(40);
	EXPECT_FALSE(player->IsPlayingBgm());
	EXPECT_EQ(player->playingBgmId(), "");
	player->PlayBgm("Other");
	// Without the stop the track goes on silently, which the fade in below needs. 0.2 s is 12
	// frames, well within the 20.
	player->FadeBgm(false, 0.2f, false);
	Frames(20);
	EXPECT_TRUE(player->IsPlayingBgm());
	player->FadeBgm(true, 0.2f, false);
	Frames(20);
	EXPECT_NEAR(GainOf("Other"), 0.8f, 1e-5f);
}

TEST_F(SoundPlayerTest, TheFadeRoutineStepsOnGameTimeAndStopsAfterFadingOut)
{
	MakePlayer();
	player->PlayBgm("Theme");
	Frames(1);
	// The coroutine form of the fade: from 0.6 over 2 s, so about 0.3 after 1 s, and stopped once
	// the 120 frames are passed.
	player->StartCoroutine(player->FadeBgmCR(false, 2.0f, true));
	Frames(59);
	EXPECT_NEAR(GainOf("Theme"), 0.3f, 0.01f) << "half the volume after 1 s";
	Frames(62);
	EXPECT_FALSE(player->IsPlayingBgm());
	EXPECT_EQ(player->playingBgmId(), "");

	player->PlayBgm("Other");
	player->StartCoroutine(player->FadeBgmCR(false, 0.0f, false));
	Frames(1);
	EXPECT_FLOAT_EQ(GainOf("Other"), 0.0f) << "a fade of no length still ends at its volume";
	// The same holds for a fade in of no length, which has to end at the record's volume.
	player->StartCoroutine(player->FadeBgmCR(true, 0.0f, false));
	Frames(1);
	EXPECT_NEAR(GainOf("Other"), 0.8f, 1e-5f);
}

TEST_F(SoundPlayerTest, FoldersWithOrWithoutSlashesGiveTheSamePaths)
{
	MakePlayer();
	// The remaining fields keep their defaults; clip and folder are all that the path needs.
	const BaseSoundBindData plain{"Hit", "Sfx"};
	const BaseSoundBindData slashed{"Hit", "Sfx/"};
	const BaseSoundBindData bare{"Hit", ""};
	EXPECT_EQ(player->GetResouceLoadPath(plain), "Sound/Clips/Sfx/Hit");
	EXPECT_EQ(player->GetResouceLoadPath(slashed), "Sound/Clips/Sfx/Hit");
	EXPECT_EQ(player->GetResouceLoadPath(bare), "Sound/Clips/Hit");
	player->customClipPath = "Sound/Clips/";
	player->customMixerPath = "";
	// Custom paths take effect when SetPath is called. The clip path given here already ends in a
	// slash and must not get a second one.
	player->SetPath();
	EXPECT_EQ(player->GetResouceLoadPath(plain), "Sound/Clips/Sfx/Hit");
	EXPECT_EQ(player->mixerPath, "Sound/Mixers/");
	EXPECT_EQ(SoundPlayerStringEx::AddSlash("a"), "a/");
	EXPECT_EQ(SoundPlayerStringEx::AddSlash("a/"), "a/");
	// Takes off a single slash, not the whole run of them.
	EXPECT_EQ(SoundPlayerStringEx::RemoveSlash("a//"), "a/");
	EXPECT_NE(player->LoadClip("Click"), nullptr) << "a record folder with a trailing slash";
}

TEST_F(SoundPlayerTest, KeysWithoutARecordClipOrGroupPlayNothingAndWarnOnce)
{
	MakePlayer();
	Engine::LogCapture log;
	// Nine calls through three entry points share one kept answer, hence a single lookup and a
	// single warning.
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(player->PlaySfx("Nope", true, 0.0f), nullptr);
		player->PlayOneshot("Nope");
		player->PlayBgm("Nope");
	}
	EXPECT_EQ(log.Count("no sound record for the key \"Nope\""), 1) << log.Text();
	EXPECT_EQ(data->asked, 1) << "a missing record is kept too";
	EXPECT_EQ(player->playingBgmId(), "");

	// Here the record exists but its file does not; the failed load is remembered too, so the
	// second call logs nothing more.
	EXPECT_EQ(player->LoadClip("Lost"), nullptr);
	EXPECT_EQ(player->LoadClip("Lost"), nullptr);
	EXPECT_EQ(log.Count("sound clip 'Sound/Clips/Sfx/Gone' not found"), 1);

	// A group name that matches no group, or several, routes nowhere: the sound plays without a group.
	resources.Write("Sound/Mixers/Dup.json", R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "Master"},
		{"name": "B", "parent": "Master"}, {"name": "X", "parent": "A"}, {"name": "X", "parent": "B"}]})");
	// Both keys are new to this player. A key asked for earlier, such as "Nope", would still be
	// answered from the kept result.
	data->records["Twice"] = {"Hit", "Sfx", "Dup", "X", 1.0f, 1};
	data->records["Nowhere"] = {"Hit", "Sfx", "Nowhere", "Sfx", 1.0f, 1};
	EXPECT_NE(player->GetMixerGroup("Unrouted"), nullptr) << "\"Master\" names one group of the Sfx mixer";
	EXPECT_EQ(player->GetMixerGroup("Twice"), nullptr);
	// Asked twice to show that the ambiguous name is reported once.
	EXPECT_EQ(player->GetMixerGroup("Twice"), nullptr);
	EXPECT_EQ(log.Count("has 2 groups named \"X\""), 1) << log.Text();
	EXPECT_EQ(player->GetMixerGroup("Nowhere"), nullptr) << "no such mixer";
	const auto sound = player->PlaySfx("Twice", true, 0.0f);
	ASSERT_NE(sound, nullptr);
	EXPECT_EQ(sound->audioSource->outputAudioMixerGroup, nullptr);
}

TEST_F(SoundPlayerTest, SnapshotsSwitchTheMasterMix)
{
	MakePlayer();
	player->PlayBgm("Theme");
	player->SetAudioSlow(true, 0.0f);
	Frames(1);
	EXPECT_TRUE(player->audioTransitioned);
	// The slow mix lowers the level by 6 dB, a factor of about 0.501, so 0.6 becomes about 0.30.
	EXPECT_NEAR(GainOf("Theme"), 0.6f * Engine::AudioMixer::DecibelsToGain(-6.0f), 1e-4f);
	// An unknown snapshot name leaves the current mix in place and does not reset it.
	player->SetSnapShot("NoSuchSnapshot", 0.0f);
	Frames(1);
	EXPECT_NEAR(GainOf("Theme"), 0.6f * Engine::AudioMixer::DecibelsToGain(-6.0f), 1e-4f) << "ignored";
	// Turning fast off leads back to the normal mix, even though it was slow that had been turned
	// on.
	player->SetAudioFast(false, 0.0f);
	Frames(1);
	EXPECT_FALSE(player->audioTransitioned);
	EXPECT_NEAR(GainOf("Theme"), 0.6f, 1e-4f);
}

TEST_F(SoundPlayerTest, LogLinesArePrefixedAndFilledFromTheirArguments)
{
	Engine::LogCapture log;
	// Without arguments the text is not treated as a pattern, so braces in it are kept.
	SoundPlayer::LogI("plain {0}");
	// Placeholders go by index, so the order in the text is free; {2} has no argument and stays as
	// written.
	SoundPlayer::LogW("{1} before {0}, {2} kept", "b", 2.5f);
	SoundPlayer::LogE("{0}", true);
	EXPECT_EQ(log.Text(), "[Korvo Sound] plain {0}\n[Korvo Sound] 2.5 before b, {2} kept\n[Korvo Sound] True\n");
}
