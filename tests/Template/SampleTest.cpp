/*
 * Runs the template samples on an offscreen platform with recorded audio: sound, two local save
 * demos, a menu tab and a run of flying clones. Sample makes a component whose fields are filled
 * before it wakes; the tests then call its click handlers or fire its button, and let time pass
 * with Frames. Results are read from labels, images, stored preferences and a count kept by the
 * clone builder. The sound binder is the exception, being used directly without a component.
 */
#include <fstream>
#include <memory>
#include <string>

#include "Korvo/Sequence/SequenceMoveStraight.h"
#include "Korvo/Sequence/Sequencer.h"
#include "Korvo/Sound/BaseSoundBindData.h"
#include "Korvo/Template/Popups/ExampleUIMenuTab.h"
#include "Korvo/Template/Samples/ExampleSoundDataBinder.h"
#include "Korvo/Template/Samples/ExampleSoundManager.h"
#include "Korvo/Template/Samples/LocalSaveDemo.h"
#include "Korvo/Template/Samples/LocalSaveUserDataDemo.h"
#include "Korvo/Template/Samples/SequenceObjectDemo.h"
#include "Korvo/Template/Samples/SoundDemo.h"
#include "TemplateFixture.h"
#include "UserDataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

using namespace Korvo;

namespace
{
class SampleTest : public TemplatePlatformTest
{
protected:
	/// A component of class C on a new object, its fields set by `setUp` before it wakes.
	template <typename C, typename F> static C* Sample(F setUp)
	{
		Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Sample");
		// On an active object the component would wake as soon as it was added, before setUp could
		// fill its fields.
		object->SetActive(false);
		C* sample = object->AddComponent<C>();
		setUp(*sample);
		object->SetActive(true);
		// One frame passes so that the sample has had an update before the caller looks at it.
		Frames(1);
		return sample;
	}
	static Engine::Text* Label()
	{
		return Engine::GameObject::CreateWith<Engine::RectTransform>("Label")->AddComponent<Engine::Text>();
	}
	/// The sound manager with its sound player below it.
	static ExampleSoundManager* SoundManager()
	{
		Engine::GameObject* object = Engine::GameObject::Create("Sound");
		// The player is put in place before the manager is added, so the manager can find it below
		// itself from the start.
		Engine::GameObject::Create("Player", object->GetTransform())->AddComponent<SoundPlayer>();
		return object->AddComponent<ExampleSoundManager>();
	}

	// Built before SetUp and destroyed after TearDown, so it covers every load and save a test
	// makes.
	UserDataFolder folder;
};
} // namespace

TEST_F(SampleTest, TheBinderGivesTheSoundRowsOfTheTemplateTable)
{
	ExampleSoundDataBinder binder;
	const auto music = binder.GetData("Sound_101001");
	ASSERT_NE(music, nullptr);
	EXPECT_EQ(music->resourceName, "Loop");
	EXPECT_EQ(music->resoucePath, "Music");
	EXPECT_EQ(music->mixerName, "Bgm");
	EXPECT_EQ(music->mixerGroupName, "Bgm");
	EXPECT_FLOAT_EQ(music->volume, 0.8f);
	// A key without a row gives null, not an empty record.
	EXPECT_EQ(binder.GetData("Sound_999999"), nullptr);
}

TEST_F(SampleTest, TheSoundSamplePlaysTheTemplateMusicAndTogglesItsMute)
{
	// Preferences outlive a single sample, so a mute stored earlier would turn the toggles below
	// the wrong way round.
	Engine::Preferences::DeleteAll();
	ExampleSoundManager* manager = SoundManager();
	Engine::Image* mute = Engine::GameObject::CreateWith<Engine::RectTransform>("Mute")->AddComponent<Engine::Image>();
	SoundDemo* demo = Sample<SoundDemo>([&](SoundDemo& d) { d.imgMuteBgm = mute; });
	demo->OnPlayBgmClick();
	EXPECT_EQ(manager->soundPlayer->playingBgmId(), "Sound_101001");
	EXPECT_TRUE(manager->soundPlayer->IsPlayingBgm()) << "the row names a clip and mixer that exist";

	// Read before the first toggle: two toggles must bring back this value, whatever number stands
	// for sound on.
	const int stored = Engine::Preferences::GetInt(SoundPlayer::BGM_MUTE_KEY);
	demo->OnMuteBgmClick();
	EXPECT_TRUE(manager->soundPlayer->muteBgm());
	// The icon is half grey while muted and white while the music can be heard.
	EXPECT_EQ(mute->color, (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
	demo->OnMuteBgmClick();
	EXPECT_EQ(Engine::Preferences::GetInt(SoundPlayer::BGM_MUTE_KEY), stored);
	EXPECT_EQ(mute->color, Engine::Color::White());
}

TEST_F(SampleTest, TheLocalSaveSampleStartsFromItsSavedFileAndKeepsItsDataOnABadLoad)
{
	Engine::Text* label = Label();
	LocalSaveDemo* first = Sample<LocalSaveDemo>([&](LocalSaveDemo& d) { d.txtLv = label; });
	// Nothing has been saved yet, so the sample starts from its own default level.
	EXPECT_EQ(label->text, "Lv:10");
	first->OnChangeClick();
	EXPECT_EQ(label->text, "Lv:11");
	first->OnSaveClick();

	// Both samples write to the same label, so the text shows whichever wrote last; 11 here can
	// come only from the file, as a new sample without one starts at 10.
	LocalSaveDemo* second = Sample<LocalSaveDemo>([&](LocalSaveDemo& d) { d.txtLv = label; });
	EXPECT_EQ(label->text, "Lv:11");
	EXPECT_EQ(second->data.str, "가나다라마바사");
	EXPECT_EQ(second->data.attendances.key, "A");

	// Replaces the good save with text that cannot be read as one.
	std::ofstream(Engine::Storage::DataFolder() / LocalSaveDemo::kFileName, std::ios::binary | std::ios::trunc)
	    << "broken";
	// Raises the level in memory from 11 to 12 without saving. After the failed load, 12 means the
	// data was kept, whereas a reset to defaults would show 10.
	second->OnChangeClick();
	second->OnLoadClick();
	EXPECT_EQ(label->text, "Lv:12") << "nothing loaded, nothing lost";
}

TEST_F(SampleTest, TheUserDataSampleShowsAndKeepsTheGold)
{
	Engine::Text* label = Label();
	LocalSaveUserDataDemo* demo = Sample<LocalSaveUserDataDemo>([&](LocalSaveUserDataDemo& d) { d.txtLv = label; });
	EXPECT_EQ(label->text, "Gold:100");
	demo->OnChangeClick();
	demo->OnSaveClick();
	// Changes the gold behind the sample's back, so the 101 below (100 plus one change) must come
	// from the save and not from memory.
	UserData::ExampleUserDataManager::User()->gold = 5;
	demo->OnLoadClick();
	EXPECT_EQ(label->text, "Gold:101");
}

TEST_F(SampleTest, AMenuTabLiftsItsIconAndShowsItsNameWhenSelected)
{
	auto* icon = static_cast<Engine::RectTransform*>(
	    Engine::GameObject::CreateWith<Engine::RectTransform>("Icon")->GetTransform());
	// Odd x and z values show what a selection touches: x stays 7, y rises to 20 and z is set to
	// 0.
	icon->SetLocalPosition({7.0f, 0.0f, 3.0f});
	Engine::Text* name = Label();
	auto* tab = Sample<UI::ExampleUIMenuTab>(
	    [&](UI::ExampleUIMenuTab& t)
	    {
		    t.rectIcon = icon;
		    t.textName = name;
	    });
	// The second argument asks for animation; with false the icon and the name reach their final
	// place and scale at once.
	tab->OnSelectChange(true, false);
	EXPECT_EQ(icon->GetLocalPosition(), (Engine::Vector3{7.0f, 20.0f, 0.0f}));
	EXPECT_EQ(name->GetTransform()->GetLocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
	tab->OnSelectChange(false, true);
	EXPECT_EQ(icon->GetLocalPosition().y, 20.0f) << "animated: not at once";
	// Twelve frames are 0.2 s at 60 frames a second, by which time the animation must have ended.
	Frames(12);
	EXPECT_NEAR(icon->GetLocalPosition().y, 0.0f, 1e-4f);
	EXPECT_NEAR(name->GetTransform()->GetLocalScale().x, 0.0f, 1e-4f);

	// A click does not select the tab itself here; the test expects it to send OnTab, which the
	// screen records as the last message heard.
	tab->OnClick(2);
	EXPECT_EQ(screen->heard.back(), UI::ExampleUIMenuTab::OnTab);
}

TEST_F(SampleTest, ASecondClickStartsTheRunOverAndTheFlyingClonesStillArrive)
{
	int made = 0;
	Engine::Templates::RegisterBuilder(
	    "Prefab/Test/Flyer",
	    [&made](Engine::Transform* parent)
	    {
		    // Counts each clone as it is built, so the total stays right after clones have arrived
		    // and been removed.
		    ++made;
		    Engine::GameObject* object = Engine::GameObject::Create("Flyer", parent);
		    auto* flyer = object->AddComponent<SequenceObject>();
		    auto* step =
		        Engine::GameObject::Create("Step", object->GetTransform())->AddComponent<SequenceMoveStraight>();
		    // A flight of 0.3 s is 18 frames, so after the 9 frames below the first clones are
		    // still in the air when the second click comes.
		    step->duration = 0.3f;
		    flyer->sequencer = object->AddComponent<Sequencer>();
		    return object;
	    });
	Engine::Image* target = Engine::GameObject::Create("Target")->AddComponent<Engine::Image>();
	target->GetTransform()->SetPosition({100.0f, 0.0f, 0.0f});
	Engine::Button* button = Engine::GameObject::Create("Straight")->AddComponent<Engine::Button>();
	SequenceObjectDemo* demo = Sample<SequenceObjectDemo>(
	    [&](SequenceObjectDemo& d)
	    {
		    d.targetImage = target;
		    d.btnStraight = {button, "Prefab/Test/Flyer"};
	    });
	EXPECT_EQ(demo->buttons.size(), 1u);
	button->onClick.Invoke();
	Frames(9); // 0.15 s: two clones have left
	EXPECT_EQ(made, 2);
	button->onClick.Invoke();
	// Two seconds, enough for the second run to send out its ten clones and for all of them to
	// land. The count becomes 2 + 10 = 12; had the first run gone on as well, it would be higher.
	Frames(120);
	EXPECT_EQ(made, 12) << "the first run stopped after two clones, the second made ten";
	EXPECT_TRUE(demo->objects.empty()) << "every clone arrived";
	// Checks the scene as well as the demo's list, since a clone dropped from the list but never
	// destroyed would otherwise go unnoticed.
	EXPECT_EQ(Engine::Runtime::Instance().FindObjectOfType<SequenceObject>(), nullptr);

	// Disabling must both empty the list and take the listener off the button, which lives on
	// another object and can still be clicked.
	demo->GetGameObject()->SetActive(false);
	EXPECT_TRUE(demo->buttons.empty());
	button->onClick.Invoke();
	Frames(2);
	EXPECT_EQ(made, 12) << "a disabled sample listens no more";
}
