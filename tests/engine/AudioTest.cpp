/*
 * Plays clips through sources, groups and mixers on a recording backend and checks the gain each
 * voice ends up with. A source's volume, its group's decibels and the groups further along the
 * routing multiply into that gain, which reaches the recorded voice when a frame runs; so the
 * tests change a value, run frames, then read. Other tests build mixers and clips from text or
 * bytes and check that bad input yields nothing and gives its reason.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace Engine;

namespace
{
class AudioTest : public PlatformTest
{
protected:
	static std::shared_ptr<AudioMixer> Mixer(const char* name)
	{
		return AudioSystem::Instance().LoadMixer(std::string("Sound/Mixers/") + name);
	}

	// Null unless exactly one group matches, so an ambiguous name fails as plainly as a missing
	// one. The mixer itself must load, since its pointer is used at once.
	static AudioMixerGroup* Group(const char* mixer, const char* group)
	{
		const auto found = Mixer(mixer)->FindMatchingGroups(group);
		return found.size() == 1 ? found.front() : nullptr;
	}

	// Loops by default so that the voice is still there to read after a long run of frames.
	AudioSource* Source(AudioMixerGroup* group, const char* clip = "Sound/Clips/Music/Loop", bool loop = true)
	{
		AudioSource* source = GameObject::Create("source")->AddComponent<AudioSource>();
		source->clip = AudioClip::Load(clip);
		source->loop = loop;
		source->outputAudioMixerGroup = group;
		return source;
	}

	// A source without a voice reads -1, which no gain takes, so it cannot pass for a muted voice
	// at 0.
	static float RecordedGain(const AudioSource* source)
	{
		const auto* voice = Recording().Find(source->Voice());
		return voice ? voice->gain : -1.0f;
	}
};

nlohmann::json TwoGroupMixer()
{
	return nlohmann::json::parse(R"({
		"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
		"parameters": {"Vol": "Master"},
		"snapshots": {"Normal": {}, "Loud": {"Master": 6, "Music": -20}},
		"startSnapshot": "Normal"
	})");
}
} // namespace

TEST_F(AudioTest, ExposedVolumesInDecibelsScaleTheVoicesOfEveryRoutedMixer)
{
	AudioSource* effect = Source(Group("Sfx", "Sfx"));
	AudioSource* music = Source(Group("Bgm", "Bgm"));
	effect->Play();
	music->Play();
	Frames(1);
	EXPECT_FLOAT_EQ(RecordedGain(effect), 1.0f);

	// Decibels turn into gain as 10^(dB/20): -40 gives 10^-2 = 0.01.
	EXPECT_TRUE(Mixer("Sfx")->SetFloat("SfxVol", -40.0f));
	Frames(1);
	EXPECT_NEAR(RecordedGain(effect), 0.01f, 1e-5f);
	EXPECT_FLOAT_EQ(RecordedGain(music), 1.0f) << "another mixer's parameter leaves music alone";

	// The master volume reaches both through the output routing.
	EXPECT_TRUE(Mixer("Master")->SetFloat("MasterVol", -6.0f));
	// Volume is linear and multiplies with the decibel gains: 0.5 * 0.01 * 10^(-6/20) is about
	// 0.0025.
	effect->volume = 0.5f;
	Frames(1);
	EXPECT_NEAR(RecordedGain(music), 0.501187f, 1e-5f);
	EXPECT_NEAR(RecordedGain(effect), 0.5f * 0.01f * 0.501187f, 1e-6f);

	float decibels = 0.0f;
	EXPECT_TRUE(Mixer("Sfx")->GetFloat("SfxVol", decibels));
	EXPECT_FLOAT_EQ(decibels, -40.0f);
	EXPECT_FALSE(Mixer("Sfx")->SetFloat("BgmVol", 0.0f)) << "the Sfx mixer does not expose the music volume";
	EXPECT_FALSE(Mixer("Sfx")->GetFloat("Nothing", decibels));

	// A boost above 0 dB is a gain above 1; -80 dB and below is silence.
	Mixer("Master")->SetFloat("MasterVol", 0.0f);
	// 10^(20/20) = 10. At the bottom of the range the gain is exactly 0, not the 0.0001 that the
	// formula gives for -80 dB.
	Mixer("Bgm")->SetFloat("BgmVol", 20.0f);
	Mixer("Sfx")->SetFloat("SfxVol", -95.0f);
	Frames(1);
	EXPECT_NEAR(RecordedGain(music), 10.0f, 1e-4f);
	EXPECT_FLOAT_EQ(RecordedGain(effect), 0.0f);
	Mixer("Sfx")->GetFloat("SfxVol", decibels);
	EXPECT_FLOAT_EQ(decibels, -80.0f) << "clamped to the mixer's range";
}

TEST_F(AudioTest, SnapshotTransitionsMoveGroupVolumesOverRealTime)
{
	AudioSource* effect = Source(Group("Sfx", "Sfx"));
	AudioSource* ui = Source(Group("Sfx", "UI"));
	effect->Play();
	ui->Play();
	Time::SetTimeScale(0.0f); // a paused game: the mixer still moves
	Mixer("Sfx")->FindSnapshot("Pause")->TransitionTo(1.0f);
	// Half of the one-second fade leaves the group at -40 dB, a gain of 0.01. The fade is linear
	// in decibels; one linear in gain would read 0.5 here.
	Frames(5, 0.1);
	EXPECT_NEAR(RecordedGain(effect), 0.01f, 1e-4f) << "half way from 0 to -80 dB";
	Frames(5, 0.1);
	EXPECT_FLOAT_EQ(RecordedGain(effect), 0.0f);
	EXPECT_FLOAT_EQ(RecordedGain(ui), 1.0f) << "the pause snapshot leaves other groups at 0 dB";
	Mixer("Sfx")->FindSnapshot("Snapshot")->TransitionTo(0.0f);
	Frames(1);
	EXPECT_FLOAT_EQ(RecordedGain(effect), 1.0f);
	EXPECT_EQ(Mixer("Sfx")->FindSnapshot("Missing"), nullptr);
	// The logged gains show the fade frame by frame.
	EXPECT_GE(Recording().CountEvents(RecordingAudioBackend::EventKind::Gain, "Loop"), 10);
}

TEST_F(AudioTest, AParameterSetFromCodeHoldsAgainstSnapshotsUntilCleared)
{
	std::string error;
	std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson("Test", TwoGroupMixer(), &error);
	ASSERT_TRUE(mixer) << error;
	AudioMixerGroup* music = mixer->FindMatchingGroups("Music").front();
	// The value set from code pins Master, so the snapshot below moves Music alone. Gain()
	// multiplies up the parents, 0.1 for Music times 0.1 for Master, and needs no frame because
	// the group is asked directly and not through a voice.
	mixer->SetFloat("Vol", -20.0f);
	mixer->FindSnapshot("Loud")->TransitionTo(0.0f);
	EXPECT_NEAR(music->Gain(), 0.1f * 0.1f, 1e-6f) << "Master held at -20 dB, Music moved to -20 dB";
	// The snapshot's value was kept underneath: 10^(6/20) = 1.995262, times 0.1 for Music, is
	// about 0.1995.
	mixer->ClearFloat("Vol");
	EXPECT_NEAR(music->Gain(), 1.995262f * 0.1f, 1e-5f) << "Master back at the snapshot's +6 dB";
	float decibels = 0.0f;
	mixer->GetFloat("Vol", decibels);
	EXPECT_FLOAT_EQ(decibels, 6.0f);
}

TEST_F(AudioTest, MalformedMixersAreRefusedWithTheReason)
{
	// Each pair is a mixer document and a piece of the error it must give. The text is valid JSON,
	// so the refusal comes from the mixer's own checks and not from the parser, which would throw.
	const char* cases[][2] = {
	    {R"({"groups": []})", "root group"},
	    {R"({"groups": [{"name": "A"}, {"name": "B", "parent": "C"}]})", "parent"},
	    {R"({"groups": [{"name": "A"}, {"name": "B"}]})", "needs a parent"},
	    {R"({"groups": [{"name": "A"}, {"name": "B", "parent": "A"}, {"name": "B", "parent": "A"}]})", "twice"},
	    {R"({"groups": [{"name": "A"}], "parameters": {"V": "Z"}})", "parameter 'V'"},
	    {R"({"groups": [{"name": "A"}], "snapshots": {"S": {"A": "loud"}}})", "snapshot 'S'"},
	    {R"({"groups": [{"name": "A"}], "startSnapshot": "None"})", "startSnapshot"},
	    {R"({"groups": [{"name": "A"}], "output": {"mixer": 3}})", "output"},
	    {R"({"groups": [{"name": "A/B"}]})", "without '/'"},
	};
	for (const auto& [text, reason] : cases)
	{
		std::string error;
		EXPECT_FALSE(AudioMixer::FromJson("Bad", nlohmann::json::parse(text), &error)) << text;
		EXPECT_NE(error.find(reason), std::string::npos) << error;
	}
}

TEST_F(AudioTest, MixersRoutedInACircleAreReportedAndStillPlay)
{
	const std::filesystem::path root = std::filesystem::temp_directory_path() / "korvo-audio-loop";
	std::filesystem::create_directories(root / "Mixers");
	const char* loop = R"({"groups": [{"name": "Master"}], "output": {"mixer": "%s", "group": "Master"}})";
	// A sends its output to B and B to A, so following the output of either one leads back to it.
	for (const auto& [name, other] : {std::pair{"A", "B"}, std::pair{"B", "A"}})
	{
		char text[256];
		std::snprintf(text, sizeof text, loop, other);
		std::ofstream(root / "Mixers" / (std::string(name) + ".json")) << text;
	}
	const std::filesystem::path saved = Resources::Root();
	Resources::SetRoot(root);
	LogCapture log;
	std::shared_ptr<AudioMixer> a = AudioSystem::Instance().LoadMixer("Mixers/A");
	// The root goes back before the first assertion: a failed ASSERT returns at once and would
	// leave later tests looking in the deleted folder.
	Resources::SetRoot(saved);
	std::filesystem::remove_all(root);
	ASSERT_TRUE(a);
	EXPECT_TRUE(log.Contains("back into itself"));
	EXPECT_FLOAT_EQ(a->Root()->Gain(), 1.0f);
}

TEST_F(AudioTest, SourcesPlayThroughTheirClipLoopDelayMuteAndOverlapOneShots)
{
	AudioSource* source = Source(Group("Sfx", "Sfx"), "Sound/Clips/Game/LevelUp", false);
	ASSERT_TRUE(source->clip);
	EXPECT_NEAR(source->clip->Length(), 0.8f, 1e-3f);
	source->Play();
	EXPECT_TRUE(source->IsPlaying());
	Frames(40); // 0.67 s
	EXPECT_TRUE(source->IsPlaying());
	Frames(10); // past 0.8 s
	EXPECT_FALSE(source->IsPlaying()) << "a clip that does not loop ends";

	source->loop = true;
	source->Play();
	Frames(120);
	EXPECT_TRUE(source->IsPlaying());
	source->mute = true;
	Frames(1);
	EXPECT_FLOAT_EQ(RecordedGain(source), 0.0f);
	source->mute = false;

	const auto click = AudioClip::Load("Sound/Clips/UI/Click");
	source->PlayOneShot(click, 0.5f);
	source->PlayOneShot(click);
	Frames(1);
	ASSERT_EQ(Recording().PlayingClip("Click").size(), 2u) << "one-shots overlap";
	EXPECT_NEAR(Recording().PlayingClip("Click")[0]->gain, 0.5f, 1e-6f);
	source->Stop();
	EXPECT_TRUE(Recording().PlayingClip("Click").empty()) << "stop ends one-shots too";
	EXPECT_FALSE(source->IsPlaying());

	// A delay counts real time, paused game or not.
	Time::SetTimeScale(0.0f);
	// 30 frames are 0.5 s, still waiting: the source counts as playing though no voice has its
	// clip yet. With 31 more, 61 frames are about 1.02 s and the clip has begun.
	source->PlayDelayed(1.0f);
	Frames(30);
	EXPECT_TRUE(source->IsPlaying());
	EXPECT_TRUE(Recording().PlayingClip("LevelUp").empty());
	Frames(31);
	EXPECT_EQ(Recording().PlayingClip("LevelUp").size(), 1u);
}

TEST_F(AudioTest, ClipsThatAreNotWavFilesAreRefusedWithTheReason)
{
	const auto refuse = [](std::string bytes, const char* reason)
	{
		std::string error;
		EXPECT_FALSE(AudioClip::FromWav("bad", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error));
		EXPECT_NE(error.find(reason), std::string::npos) << error;
	};
	refuse("junk", "RIFF");
	// A header that claims 4 GB of samples in a 44-byte file.
	std::string huge("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0data", 40);
	huge += std::string("\xF0\xFF\xFF\xFF", 4);
	refuse(huge, "'data' runs past the end");
	refuse(std::string("RIFF\x04\0\0\0WAVE", 12), "no format");
	LogCapture log;
	EXPECT_FALSE(AudioClip::Load("Sound/Clips/None/Missing"));
	EXPECT_TRUE(log.Contains("Sound/Clips/None/Missing"));
}
