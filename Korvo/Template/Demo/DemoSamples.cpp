/*
 * Builds the demo's sample tabs in code and wires the sample components to the widgets they drive.
 * Clicks mostly reach a sample through Call, while the sequencer sample attaches its own
 * listeners. The Flyers table joins two halves that must agree: RegisterTemplates registers a
 * builder under a path made from each entry's name, and BuildSequencerTab writes the same path
 * into the launcher that entry points to. A flyer object is made when its registered builder runs,
 * not when the tab is built.
 */
#include "Korvo/Template/Demo/DemoSamples.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Korvo/Sequence/SequenceDelay.h"
#include "Korvo/Sequence/SequenceJump.h"
#include "Korvo/Sequence/SequenceMoveCurve.h"
#include "Korvo/Sequence/SequenceMoveStraight.h"
#include "Korvo/Sequence/SequenceObject.h"
#include "Korvo/Sequence/SequenceScale.h"
#include "Korvo/Sequence/SequenceSpread.h"
#include "Korvo/Sequence/Sequencer.h"
#include "Korvo/Sound/SoundPlayer.h"
#include "Korvo/Template/Demo/DemoPalette.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/Template/Samples/ExampleSoundManager.h"
#include "Korvo/Template/Samples/LocalSaveDemo.h"
#include "Korvo/Template/Samples/LocalSaveUserDataDemo.h"
#include "Korvo/Template/Samples/SequenceObjectDemo.h"
#include "Korvo/Template/Samples/SoundDemo.h"
#include "Korvo/UI/ButtonAnimation.h"
#include "Korvo/UI/ButtonSound.h"
#include "Korvo/UI/TextLabelLocalize.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Korvo::Demo
{

using Engine::Color;
using Engine::Transform;
using Engine::UIBuilder;

using namespace DemoPalette;

namespace
{
// Centres of the two button columns of the sound tab. Buttons there are 440 wide, so they end at
// -15 and start at 15, leaving a gap of 30.
constexpr float kLeft = -235.0f;
constexpr float kRight = 235.0f;

/// A handler of a sample component, called through a reference so a destroyed sample is skipped.
template <typename T> std::function<void()> Call(T* sample, void (T::*handler)())
{
	Engine::Ref<T> ref(sample);
	// Both captures are copies, so the returned function does not depend on this call's locals.
	return [ref, handler]
	{
		if (T* target = ref.Get())
			(target->*handler)();
	};
}

void Title(Transform* panel, const std::string& text)
{
	// Anchored to the middle of the panel's top edge, so the title keeps its distance from the top
	// whatever the panel's height.
	UIBuilder::Label("Title", panel, UIBuilder::At({0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 100.0f}), text, 48.0f,
	                 kMuted);
}

/// A label whose text is the localisation key's in the language shown, following every switch.
Engine::Text* LocalizedLabel(const std::string& name, Transform* parent, const UIBuilder::Place& place,
                             const std::string& key, float fontSize, Color colour)
{
	// Starts empty, since the text comes from the key through the component added to the same
	// object.
	Engine::Text* label = UIBuilder::Label(name, parent, place, "", fontSize, colour);
	auto* localize = label->GetGameObject()->AddComponent<TextLabelLocalize>();
	localize->localizeKey = key;
	return label;
}

/// Where a slider's caption goes, left of its track.
UIBuilder::Place CaptionOf(float y)
{
	// Spans -480 to -180 at this width, which leaves 30 units before the slider track starts at
	// -150.
	return UIBuilder::At({-330.0f, y}, {300.0f, 80.0f});
}

/// A slider of 0..1 on a track right of its caption.
Engine::Slider* VolumeSlider(Transform* panel, float y)
{
	Engine::Image* track =
	    UIBuilder::Panel("Track", panel, UIBuilder::At({130.0f, y}, {560.0f, 36.0f}), kTrack, "Panel");
	auto* slider = track->GetGameObject()->AddComponent<Engine::Slider>();
	// Fill and handle are children of the track, so their places are relative to it and they move
	// with it.
	slider->fillRect = UIBuilder::Panel("Fill", track->GetTransform(), UIBuilder::Stretch(), kAccent, "Panel")
	                       ->GetGameObject()
	                       ->GetComponent<Engine::RectTransform>();
	slider->handleRect =
	    UIBuilder::Panel("Handle", track->GetTransform(), UIBuilder::At({0.0f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}),
	                     Color::White(), "Knob")
	        ->GetGameObject()
	        ->GetComponent<Engine::RectTransform>();
	return slider;
}

/// One step of a flyer; its values are the demo's, in screen units.
template <typename TStep> TStep* Step(Engine::GameObject* flyer, int order, float duration, EaseType ease)
{
	// TStep must have order, duration and ease members. The new step is returned so that the
	// helpers below can set the values particular to their kind.
	auto* step = flyer->AddComponent<TStep>();
	// Several steps of one flyer may carry the same order; where the table does this, it also
	// gives them the same duration, as with the 0.6 move and scale of StraightScale.
	step->order = order;
	step->duration = duration;
	// The kind and the value are set together here, so callers name just an EaseType.
	step->ease.easeKind = EasingType::EasingKind::Ease;
	step->ease.ease = ease;
	return step;
}

SequenceSpread* Spread(Engine::GameObject* flyer, int order, float duration, float range)
{
	auto* step = Step<SequenceSpread>(flyer, order, duration, EaseType::OutCubic);
	step->spreadRange = range;
	return step;
}

SequenceJump* Jump(Engine::GameObject* flyer, int order, float duration)
{
	// Order and duration are the only things that vary between jumping flyers; the jump's shape is
	// fixed here, so a change affects every entry that calls Jump.
	auto* step = Step<SequenceJump>(flyer, order, duration, EaseType::OutQuad);
	step->jumpPowerX = 60.0f;
	step->jumpPowerY = 120.0f;
	step->floorHeight = -40.0f;
	return step;
}

SequenceMoveCurve* Curve(Engine::GameObject* flyer, int order, float duration, bool random)
{
	auto* step = Step<SequenceMoveCurve>(flyer, order, duration, EaseType::InOutSine);
	// Only the CURVE entry passes false; the other curving flyers ask for a random direction.
	step->isRandomCurveDirection = random;
	step->curvrature = 150.0f;
	return step;
}

SequenceScale* Scale(Engine::GameObject* flyer, int order, float duration, float from, float to)
{
	auto* step = Step<SequenceScale>(flyer, order, duration, EaseType::OutBack);
	step->startScale = from;
	step->endScale = to;
	return step;
}

/// The flyers, by name, each with the steps that make its path.
struct Flyer
{
	// Last part of the template path: "Straight" gives "Prefab/Demo/Flyer_Straight". It has to be
	// unique in the table, or two entries would register under one path.
	const char* name;
	const char* caption;
	Color colour;
	// A plain function pointer, so the lambdas in the table cannot capture anything and get the
	// flyer as their argument.
	void (*steps)(Engine::GameObject*);
	// A pointer to member, which lets the table name a launcher before any sample exists.
	// BuildSequencerTab applies it to the sample it has just created.
	SequenceObjectDemo::Launcher SequenceObjectDemo::*launcher;
};

const std::array<Flyer, 12>& Flyers()
{
	using D = SequenceObjectDemo;
	// Static because the registered builders keep references to these entries after
	// RegisterTemplates has returned. The array size is part of the type, so a new entry means
	// changing it here and in the return type.
	static const std::array<Flyer, 12> flyers{{
	    {"Straight",
	     "STRAIGHT",
	     {0.95f, 0.8f, 0.3f, 1.0f},
	     [](Engine::GameObject* f) { Step<SequenceMoveStraight>(f, 0, 0.6f, EaseType::InOutQuad); },
	     &D::btnStraight},
	    {"StraightScale",
	     "STRAIGHT SCALE",
	     {0.95f, 0.6f, 0.3f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Step<SequenceMoveStraight>(f, 0, 0.6f, EaseType::InOutQuad);
		     Scale(f, 0, 0.6f, 0.3f, 1.4f);
	     },
	     &D::btnStraightScale},
	    {"SpreadStraight",
	     "SPREAD STRAIGHT",
	     {0.5f, 0.9f, 0.5f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Spread(f, 0, 0.3f, 80.0f);
		     Step<SequenceMoveStraight>(f, 1, 0.5f, EaseType::InQuad);
	     },
	     &D::btnSpreadStraight},
	    {"Curve",
	     "CURVE",
	     {0.4f, 0.8f, 0.95f, 1.0f},
	     [](Engine::GameObject* f) { Curve(f, 0, 0.8f, false); },
	     &D::btnCurve},
	    {"CurveRand",
	     "CURVE RANDOM",
	     {0.4f, 0.6f, 0.95f, 1.0f},
	     [](Engine::GameObject* f) { Curve(f, 0, 0.8f, true); },
	     &D::btnCurveRand},
	    {"SpreadCurve",
	     "SPREAD CURVE",
	     {0.6f, 0.5f, 0.95f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Spread(f, 0, 0.3f, 80.0f);
		     Curve(f, 1, 0.6f, true);
	     },
	     &D::btnSpreadCurve},
	    {"JumpStraight",
	     "JUMP STRAIGHT",
	     {0.95f, 0.45f, 0.6f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Jump(f, 0, 0.4f);
		     Step<SequenceMoveStraight>(f, 1, 0.5f, EaseType::InQuad);
	     },
	     &D::btnJumpStraight},
	    {"JumpCurve",
	     "JUMP CURVE",
	     {0.95f, 0.35f, 0.45f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Jump(f, 0, 0.4f);
		     Curve(f, 1, 0.6f, true);
	     },
	     &D::btnJumpCurve},
	    {"JumpDelayCurve",
	     "JUMP DELAY CURVE",
	     {0.85f, 0.35f, 0.95f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Jump(f, 0, 0.4f);
		     Step<SequenceDelay>(f, 1, 0.3f, EaseType::Linear);
		     Curve(f, 2, 0.6f, true);
	     },
	     &D::btnJumpDelayCurve},
	    {"SequenceCustom",
	     "CUSTOM",
	     {0.3f, 0.9f, 0.8f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     // This scale ends at 1.5 and the later one starts at 1.5, so the two sizes meet
		     // across the delay. Change them as a pair.
		     Scale(f, 0, 0.3f, 0.2f, 1.5f);
		     Spread(f, 0, 0.3f, 60.0f);
		     Step<SequenceDelay>(f, 1, 0.2f, EaseType::Linear);
		     Curve(f, 2, 0.5f, true);
		     Scale(f, 2, 0.5f, 1.5f, 0.6f);
	     },
	     &D::btnSequenceCustom},
	    {"BurstSpread",
	     "BURST SPREAD",
	     {0.95f, 0.9f, 0.5f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Spread(f, 0, 0.4f, 120.0f);
		     Step<SequenceMoveStraight>(f, 1, 0.4f, EaseType::InCubic);
	     },
	     &D::btnBurstSpread},
	    {"BurstJump",
	     "BURST JUMP",
	     {0.95f, 0.7f, 0.9f, 1.0f},
	     [](Engine::GameObject* f)
	     {
		     Jump(f, 0, 0.5f);
		     Curve(f, 1, 0.5f, true);
	     },
	     &D::btnBurstJump},
	}};
	return flyers;
}

Engine::GameObject* BuildFlyer(const Flyer& flyer, Transform* parent)
{
	Engine::RectTransform* rect =
	    UIBuilder::Rect(std::string("Flyer_") + flyer.name, parent, UIBuilder::At({0.0f, 0.0f}, {56.0f, 56.0f}));
	Engine::GameObject* object = rect->GetGameObject();
	// Inactive until whole, so the steps, the sequencer and the sequence object find each other.
	object->SetActive(false);
	auto* image = object->AddComponent<Engine::Image>();
	image->sprite = Engine::SpriteAtlas::FindSprite("Star");
	image->color = flyer.colour;
	// Keeps a flying star from catching clicks meant for the buttons it passes over.
	image->raycastTarget = false;
	object->AddComponent<SequenceObject>();
	// The steps come from the table entry, so this function stays the same for every flyer.
	flyer.steps(object);
	object->AddComponent<Sequencer>();
	object->SetActive(true);
	return object;
}
} // namespace

Engine::Button* DemoSamples::Button(const std::string& name, Transform* parent, const UIBuilder::Place& place,
                                    const std::string& caption, std::function<void()> onClick, float fontSize)
{
	// The face is tinted with the accent colour; a caller that wants a sprite in its own colours
	// has to reset the tint, as the mute buttons do.
	Engine::Button* button = UIBuilder::Button(name, parent, place, caption, fontSize, kAccent);
	button->GetGameObject()->AddComponent<ButtonAnimation>();
	button->GetGameObject()->AddComponent<ButtonSound>();
	button->onClick.AddListener(std::move(onClick));
	return button;
}

void DemoSamples::BuildSoundManager()
{
	Engine::GameObject* manager = Engine::GameObject::Create("ExampleSoundManager");
	// The player first: the manager finds it among its children when it wakes.
	Engine::GameObject::Create("SoundPlayer", manager->GetTransform())->AddComponent<SoundPlayer>();
	manager->AddComponent<ExampleSoundManager>();
}

void DemoSamples::BuildSoundTab(Transform* panel)
{
	Title(panel, "SOUND");
	// The sample sits on its own stretched object beside the buttons, not above them, so it
	// reaches widgets only through the fields assigned below.
	auto* demo = UIBuilder::Rect("SoundDemo", panel, UIBuilder::Stretch())->GetGameObject()->AddComponent<SoundDemo>();
	const auto row =
	    [&](float y, const char* left, void (SoundDemo::*onLeft)(), const char* right, void (SoundDemo::*onRight)())
	{
		// Braces evaluate their elements from left to right, so the left button is always created
		// first. Its caption also serves as its object name.
		const std::pair<Engine::Button*, Engine::Button*> buttons{
		    Button(left, panel, UIBuilder::At({kLeft, y}, {440.0f, 120.0f}), left, Call(demo, onLeft)),
		    Button(right, panel, UIBuilder::At({kRight, y}, {440.0f, 120.0f}), right, Call(demo, onRight))};
		return buttons;
	};
	row(520.0f, "PLAY MUSIC", &SoundDemo::OnPlayBgmClick, "STOP MUSIC", &SoundDemo::OnStopBgmClick);
	row(380.0f, "PLAY EFFECT", &SoundDemo::OnPlaySfxClick, "EFFECT IN 1 S", &SoundDemo::OnPlaySfxDelayClick);
	// The one row whose buttons are kept, because the sample needs their images.
	const auto mutes =
	    row(240.0f, "MUTE MUSIC", &SoundDemo::OnMuteBgmClick, "MUTE EFFECTS", &SoundDemo::OnMuteSfxClick);
	// The sample tints these grey while muted, so their faces are sprites under a white tint.
	for (Engine::Button* mute : {mutes.first, mutes.second})
	{
		auto* face = mute->GetComponent<Engine::Image>();
		face->sprite = ExampleResourceManager::GetSprite("Button_Green");
		face->color = Color::White();
	}
	demo->imgMuteBgm = mutes.first->GetComponent<Engine::Image>();
	demo->imgMuteSfx = mutes.second->GetComponent<Engine::Image>();
	row(100.0f, "PAUSED MIX", &SoundDemo::OnSnapshotPausedClick, "UNPAUSED MIX", &SoundDemo::OnSnapshotUnpausedClick);
	// Caption and slider are given the same y to line up. This caption is fixed text, while the
	// two below follow the language shown.
	UIBuilder::Label("Master", panel, CaptionOf(-80.0f), "MASTER", 38.0f, kMuted);
	demo->sliderMaster = VolumeSlider(panel, -80.0f);
	LocalizedLabel("Music", panel, CaptionOf(-230.0f), "KorvoLocalization_Setting_1002", 38.0f, kMuted);
	demo->sliderVolumeBgm = VolumeSlider(panel, -230.0f);
	LocalizedLabel("Effects", panel, CaptionOf(-380.0f), "KorvoLocalization_Setting_1003", 38.0f, kMuted);
	demo->sliderVolumeSfx = VolumeSlider(panel, -380.0f);
}

void DemoSamples::BuildSequencerTab(Transform* panel)
{
	Title(panel, "SEQUENCER");
	Engine::Image* target =
	    UIBuilder::Panel("Target", panel, UIBuilder::At({0.0f, 420.0f}, {180.0f, 180.0f}), Color::White(), "Star");
	// The target is only something to fly to, so it must not take clicks.
	target->raycastTarget = false;
	auto* demo = UIBuilder::Rect("SequenceObjectDemo", panel, UIBuilder::Stretch())->GetGameObject();
	// Inactive while the launchers are filled in, so the sample does not become active before its
	// buttons and template paths are set.
	demo->SetActive(false);
	auto* sample = demo->AddComponent<SequenceObjectDemo>();
	sample->targetImage = target;
	const auto& flyers = Flyers();
	for (size_t i = 0; i < flyers.size(); ++i)
	{
		// Columns sit at -330, 0 and 330. Entry 4, CURVE RANDOM, has 4 % 3 = 1 and lands at x 0.
		const float x = (static_cast<float>(i % 3) - 1.0f) * 330.0f;
		// The division is done on integers before the cast, so three entries share a row: 3, 4 and
		// 5 all get y -190, and the last row lies at -490.
		const float y = -40.0f - static_cast<float>(i / 3) * 150.0f;
		// The sample gives the buttons their listeners.
		Engine::Button* button = Button(
		    flyers[i].caption, panel, UIBuilder::At({x, y}, {310.0f, 120.0f}), flyers[i].caption, [] {}, 30.0f);
		// A reference into the sample, so the two assignments below fill its own launcher and not
		// a copy.
		SequenceObjectDemo::Launcher& launcher = sample->*flyers[i].launcher;
		launcher.button = button;
		// Must be built exactly as in RegisterTemplates, or the path would name no registered
		// flyer.
		launcher.templatePath = std::string(kFlyerFolder) + flyers[i].name;
	}
	demo->SetActive(true);
}

void DemoSamples::BuildSaveTab(Transform* panel)
{
	Title(panel, "LOCAL SAVE");
	// Makes one captioned card and returns its transform, which then carries the sample component
	// and parents its widgets. Cards are 520 high, so centres at 330 and -260 leave 70 units
	// between them.
	const auto box = [&](float y, const char* caption, const char* name)
	{
		Engine::Image* card = UIBuilder::Panel(name, panel, UIBuilder::At({0.0f, y}, {940.0f, 520.0f}), kCard, "Panel");
		UIBuilder::Label("Caption", card->GetTransform(), UIBuilder::At({0.0f, 190.0f}, {880.0f, 70.0f}), caption,
		                 36.0f, kMuted);
		return card->GetTransform();
	};
	Transform* plain = box(330.0f, "THE FILE \"TestData\", PLAIN", "PlainFile");
	auto* local = plain->GetGameObject()->AddComponent<LocalSaveDemo>();
	// Created without text; the sample is given the label to write its value into.
	local->txtLv =
	    UIBuilder::Label("Level", plain, UIBuilder::At({0.0f, 60.0f}, {700.0f, 120.0f}), "", 80.0f, Color::White());
	Transform* user = box(-260.0f, "THE TEMPLATE USER DATA, ENCIPHERED", "UserDataFile");
	auto* userData = user->GetGameObject()->AddComponent<LocalSaveUserDataDemo>();
	userData->txtLv =
	    UIBuilder::Label("Gold", user, UIBuilder::At({0.0f, 60.0f}, {700.0f, 120.0f}), "", 80.0f, Color::White());
	// Handlers are matched to captions by position, so they must be passed in the order change,
	// save, load. They are taken by value so that each can be moved into its button.
	const auto buttons = [](Transform* card, std::string prefix, std::array<std::function<void()>, 3> handlers)
	{
		const std::array<const char*, 3> captions{"CHANGE", "SAVE", "LOAD"};
		// Button centres are at -300, 0 and 300, 30 units apart edge to edge. The prefix keeps
		// names distinct between the cards, as in "FileSAVE" and "UserDataSAVE".
		for (size_t i = 0; i < captions.size(); ++i)
			Button(prefix + captions[i], card,
			       UIBuilder::At({(static_cast<float>(i) - 1.0f) * 300.0f, -140.0f}, {270.0f, 120.0f}), captions[i],
			       std::move(handlers[i]));
	};
	buttons(plain, "File",
	        {Call(local, &LocalSaveDemo::OnChangeClick), Call(local, &LocalSaveDemo::OnSaveClick),
	         Call(local, &LocalSaveDemo::OnLoadClick)});
	buttons(user, "UserData",
	        {Call(userData, &LocalSaveUserDataDemo::OnChangeClick), Call(userData, &LocalSaveUserDataDemo::OnSaveClick),
	         Call(userData, &LocalSaveUserDataDemo::OnLoadClick)});
}

void DemoSamples::BuildComponentsTab(Transform* panel)
{
	Title(panel, "LOCALISED TEXTS");
	static const std::array<const char*, 8> keys{
	    "KorvoLocalization_Setting_1001",       "KorvoLocalization_Setting_1002",  "KorvoLocalization_Setting_1003",
	    "KorvoLocalization_Setting_1004",       "KorvoLocalization_UICommon_1009", "KorvoLocalization_UICommon_1010",
	    "KorvoLocalization_LanguagePopup_1001", "KorvoLocalization_Terms_1001"};
	// Rows go down by 120 from 560, so the eighth sits at -280 and ends above the language button
	// at -500. More than one further key would run into that button.
	for (size_t i = 0; i < keys.size(); ++i)
		LocalizedLabel("Text" + std::to_string(i + 1), panel,
		               UIBuilder::At({0.0f, 560.0f - static_cast<float>(i) * 120.0f}, {940.0f, 100.0f}), keys[i], 50.0f,
		               Color::White());
	// Only sends the message; opening the popup is left to whoever handles it.
	Button("Language", panel, UIBuilder::At({0.0f, -500.0f}, {560.0f, 130.0f}), "LANGUAGE",
	       [] { UIStateManager::Send(ExampleEventName::OpenLanguagePopup); });
}

void DemoSamples::RegisterTemplates()
{
	// The loop variable refers to an element of the static table, so the reference each builder
	// captures outlives the loop. A loop by value would leave the builders with dangling
	// references.
	for (const Flyer& flyer : Flyers())
		Engine::Templates::RegisterBuilder(std::string(kFlyerFolder) + flyer.name,
		                                   [&flyer](Transform* parent) { return BuildFlyer(flyer, parent); });
}

} // namespace Korvo::Demo
