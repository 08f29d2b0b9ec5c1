/*
 * Builds small scenes, moves time on with Frames and then reads the scale, alpha or text that a
 * component has set. Most button tests call the pointer handlers directly and sample the press and
 * release curves at chosen moments; one sends a click through scripted input. The rest cover a
 * sprite fader, a label that gets its text through a context loaded from resources, and a JSON
 * template that fills in component fields. Frames takes a number of frames and, optionally, the
 * length of each in seconds.
 */
#include <gtest/gtest.h>

#include "EchoContext.h"
#include "Korvo/Core/KorvoTypes.h"
#include "Korvo/Sound/SoundPlayer.h"
#include "Korvo/UI/ButtonAnimation.h"
#include "Korvo/UI/SpriteFader.h"
#include "Korvo/UI/SpriteFaderEx.h"
#include "Korvo/UI/TextLabelLocalize.h"
#include "engine/PlatformFixture.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Korvo;
using Engine::Vector3;

namespace
{
class UIComponentsTest : public PlatformTest
{
protected:
	/// A button of the canvas with press feedback, under the shipped theme.
	ButtonAnimation* MakeButton()
	{
		// An 80 by 40 rectangle at position (0, 0), which the click test hits at the middle of the
		// screen.
		Engine::RectTransform* rect =
		    Element("Button", Engine::Canvas::Create("Canvas")->GetTransform(), {0, 0}, {80, 40});
		rect->GetGameObject()->AddComponent<Engine::Image>();
		// Kept so that a test can change the button itself; null until MakeButton has run.
		button = rect->GetGameObject()->AddComponent<Engine::Button>();
		return rect->GetGameObject()->AddComponent<ButtonAnimation>();
	}
	// Reads x alone. The test on disabling compares the whole vector instead.
	float ScaleOf(const ButtonAnimation* animation) const { return animation->GetTransform()->GetLocalScale().x; }

	Engine::Button* button = nullptr;
	// Passed on as constructed, since the handlers are called directly and no position is looked
	// up.
	Engine::PointerEventData pointer;
};
} // namespace

// The press runs from 1 to 0.96 in 0.1 s, so 0.05 s gives 1 - 0.04 / 2 = 0.98. The release takes
// 0.2 s and passes its target: 1 after 0.05 s, then 0.96 + 2 * 0.04 = 1.04 after 0.1 s, and 1
// again at the end.
TEST_F(UIComponentsTest, APressShrinksTheButtonAndTheReleaseOvershootsBackOnRealTime)
{
	ButtonAnimation* animation = MakeButton();
	// With the scale at zero, a tween on game time would stand still, so the movement below proves
	// that real time is used.
	Engine::Time::SetTimeScale(0.0f); // a paused game
	animation->OnPointerDown(pointer);
	Frames(1, 0.05);
	EXPECT_NEAR(ScaleOf(animation), 0.98f, 1e-4f) << "linear press half way";
	Frames(1, 0.05);
	EXPECT_NEAR(ScaleOf(animation), 0.96f, 1e-4f);
	animation->OnPointerUp(pointer);
	Frames(1, 0.05);
	EXPECT_NEAR(ScaleOf(animation), 1.0f, 1e-3f) << "the release curve reaches full size at a quarter";
	Frames(1, 0.05);
	EXPECT_NEAR(ScaleOf(animation), 1.04f, 1e-3f) << "twice the way at half time";
	Frames(2, 0.05);
	EXPECT_NEAR(ScaleOf(animation), 1.0f, 1e-4f);
	EXPECT_FALSE(animation->outTweener.IsActive());
}

// The interactable flag is asked on the press only. OnPointerUp starts its tween even though no
// press came before it.
TEST_F(UIComponentsTest, ANonInteractableButtonIgnoresThePressButNotTheRelease)
{
	ButtonAnimation* animation = MakeButton();
	button->interactable = false;
	animation->OnPointerDown(pointer);
	// 0.15 s is longer than the whole press, so a press that had started would have left the scale
	// at 0.96.
	Frames(3, 0.05);
	EXPECT_FLOAT_EQ(ScaleOf(animation), 1.0f);
	EXPECT_FALSE(animation->inTweener.IsActive());
	animation->OnPointerUp(pointer);
	EXPECT_TRUE(animation->outTweener.IsActive());
}

TEST_F(UIComponentsTest, DisablingMidPressLeavesTheButtonAtItsFullSize)
{
	ButtonAnimation* animation = MakeButton();
	animation->OnPointerDown(pointer);
	// Stops about a third of the way into the 0.1 s press, so that disabling has a changed scale
	// to undo.
	Frames(1, 0.03);
	ASSERT_LT(ScaleOf(animation), 1.0f);
	animation->SetEnabled(false);
	EXPECT_EQ(animation->GetTransform()->GetLocalScale(), Vector3::One());
	EXPECT_FALSE(animation->inTweener.IsActive());
	// Setting the scale back is not enough: a tween still running would shrink the button again in
	// these frames.
	Frames(3, 0.05);
	EXPECT_EQ(animation->GetTransform()->GetLocalScale(), Vector3::One());
}

TEST_F(UIComponentsTest, APressDuringTheReleaseMovesOnFromWhereTheButtonIs)
{
	ButtonAnimation* animation = MakeButton();
	animation->OnPointerDown(pointer);
	Frames(2, 0.05);
	animation->OnPointerUp(pointer);
	Frames(2, 0.05); // at the top of the overshoot
	const float before = ScaleOf(animation);
	ASSERT_GT(before, 1.03f);
	animation->OnPointerDown(pointer);
	Frames(1, 0.01);
	// 0.01 s is a tenth of the press, so from 1.04 the scale moves 0.008 towards 0.96 and reads
	// about 1.032. Starting from the old full size would give 0.996.
	EXPECT_NEAR(ScaleOf(animation), before - (before - 0.96f) * 0.1f, 1e-3f) << "no jump back to an old start";
	EXPECT_FALSE(animation->outTweener.IsActive()) << "the release gave way";
	Frames(10, 0.05);
	EXPECT_NEAR(ScaleOf(animation), 0.96f, 1e-4f);
}

TEST_F(UIComponentsTest, AClickOnTheScreenPlaysThePressAndTheRelease)
{
	ButtonAnimation* animation = MakeButton();
	// Takes the way through input and the canvas instead of calling the handlers, so it also
	// checks that the button receives pointer events where it is drawn.
	Script().Click({kWidth / 2.0f, kHeight / 2.0f}, 0.0);
	Frames(2);
	EXPECT_TRUE(animation->outTweener.IsActive()) << "released";
	Frames(30);
	EXPECT_NEAR(ScaleOf(animation), 1.0f, 1e-4f);
}

TEST_F(UIComponentsTest, AFaderFadesOnceOrBackAndForthAndRestartsWhenEnabled)
{
	Engine::GameObject* object = Engine::GameObject::Create("Glow");
	// Inactive while the components are added, so the fader is first enabled when the sprite is
	// already there.
	object->SetActive(false);
	auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
	auto* fader = object->AddComponent<SpriteFader>();
	object->SetActive(true);
	EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
	Frames(30, 1.0 / 60.0);
	EXPECT_GT(sprite->color.a, 0.5f);
	EXPECT_LT(sprite->color.a, 1.0f);
	// Makes 61 frames in all, a little over one second, so rounding in the sum of 1/60 steps
	// cannot leave the fade just short of its end.
	Frames(31, 1.0 / 60.0);
	EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);

	object->SetActive(false);
	object->SetActive(true);
	EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "each enable starts over";

	// Switched off before the fields change, because the fade is set up anew on each enable.
	object->SetActive(false);
	fader->isLoop = true;
	fader->startDelay = 0.5f;
	fader->startAlpha = 0.2f;
	fader->endAlpha = 0.8f;
	object->SetActive(true);
	// After the 0.5 s delay each direction takes 1 s. At 1.0 s the alpha is 0.2 + 0.6 / 2 = 0.5,
	// at 1.5 s it is 0.8, and at 2.5 s it is back at 0.2.
	Frames(5, 0.1);
	EXPECT_FLOAT_EQ(sprite->color.a, 0.2f) << "the loop waits for its start delay";
	Frames(5, 0.1);
	EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f) << "in-out sine: half way at half time";
	Frames(5, 0.1);
	EXPECT_NEAR(sprite->color.a, 0.8f, 1e-3f);
	Frames(10, 0.1);
	EXPECT_NEAR(sprite->color.a, 0.2f, 1e-3f) << "and back";

	SpriteFaderEx::SetAlpha(sprite, 0.3f);
	EXPECT_EQ(sprite->color, Engine::Color(1, 1, 1, 0.3f));
	// There is nothing to compare here: the call only has to return when given no sprite.
	SpriteFaderEx::SetAlpha(nullptr, 0.3f);
}

TEST_F(UIComponentsTest, ALabelShowsItsLocalisedTextAtStartAndAfterALanguageChange)
{
	TempFolder resources;
	// The resource root is static state, so it is kept here and put back at the end for the tests
	// that follow.
	const std::filesystem::path previous = Engine::Resources::Root();
	Engine::Resources::SetRoot(resources.Path());
	EchoContext::Register();
	// Lookup takes two steps: this file maps Core to the resource Echo, and Echo.json names the
	// type to create. User is not mapped, which is why the label goes empty once its userType is
	// changed.
	resources.Write("KorvoContext.json", R"({"type": "Korvo.KorvoContext", "fields": {"Core": "Echo"}})");
	resources.Write("Echo.json", R"({"type": "Test.EchoContext"})");

	Engine::GameObject* object = Engine::GameObject::Create("Title");
	auto* text = object->AddComponent<Engine::Text>();
	auto* label = object->AddComponent<TextLabelLocalize>();
	label->localizeKey = "KorvoLocalization_Setting_1001";
	EXPECT_EQ(text->text, "") << "not before it starts";
	Frames(1);
	// The echo context answers with the language and the key, so one string shows that both
	// arrived.
	EXPECT_EQ(text->text, "English:KorvoLocalization_Setting_1001");
	KorvoContext::SetSystemLanguage(Engine::SystemLanguage::Korean);
	// Called by hand, so this covers the refresh itself and not how a label learns of the new
	// language.
	label->OnChangeLocalize();
	EXPECT_EQ(text->text, "Korean:KorvoLocalization_Setting_1001");
	label->userType = KorvoUser::User;
	label->OnChangeLocalize();
	EXPECT_EQ(text->text, "") << "this app has no Client context";

	auto* bare = Engine::GameObject::Create("Bare")->AddComponent<TextLabelLocalize>();
	Frames(1);
	bare->OnChangeLocalize(); // nothing happens without a label
	Engine::Resources::SetRoot(previous);
}

TEST_F(UIComponentsTest, TemplatesSetTheComponentsFields)
{
	KorvoTypes::Register();
	// References are written as object names and resolved by the type of the field: "Glow" becomes
	// a SpriteRenderer for render but a Transform for target.
	const auto document = nlohmann::json::parse(R"({"name": "Panel", "children": [
		{"name": "Glow", "components": [{"type": "SpriteRenderer"},
			{"type": "Korvo.SpriteFader", "fields": {"isLoop": true, "fadeTime": 0.5, "render": "Glow"}}]},
		{"name": "Ok", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "Button"},
			{"type": "Korvo.ButtonAnimation", "fields": {"button": "Ok", "target": "Glow"}}, {"type": "Korvo.ButtonSound"}]},
		{"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"},
			{"type": "Korvo.TextLabelLocalize", "fields": {"userType": "User", "localizeKey": "KEY"}}]},
		{"name": "Sound", "components": [{"type": "Korvo.SoundPlayer", "fields": {"useVolumeBooster": true}}]}]})");
	std::string error;
	const auto panel = Engine::Template::Parse(document, error);
	ASSERT_NE(panel, nullptr) << error;
	Engine::GameObject* root = panel->Build(nullptr, "").front();
	// Children keep the order of the document, so the indexes 0 to 3 below are Glow, Ok, Label and
	// Sound.
	Engine::Transform* glow = root->GetTransform()->Children()[0];
	EXPECT_TRUE(glow->GetGameObject()->GetComponent<SpriteFader>()->isLoop);
	EXPECT_EQ(glow->GetGameObject()->GetComponent<SpriteFader>()->render,
	          glow->GetGameObject()->GetComponent<Engine::SpriteRenderer>());
	auto* animation = root->GetTransform()->Children()[1]->GetGameObject()->GetComponent<ButtonAnimation>();
	EXPECT_EQ(animation->target, glow);
	EXPECT_NE(animation->button, nullptr);
	auto* label = root->GetTransform()->Children()[2]->GetGameObject()->GetComponent<TextLabelLocalize>();
	EXPECT_EQ(label->userType, KorvoUser::User);
	EXPECT_EQ(label->localizeKey, "KEY");
	// The document does not set this field; the component has picked up the Text of its own
	// object.
	EXPECT_NE(label->text, nullptr) << "its own label";
	EXPECT_TRUE(root->GetTransform()->Children()[3]->GetGameObject()->GetComponent<SoundPlayer>()->useVolumeBooster);

	// An unknown name for an enum field already fails in Parse, before anything is built. The
	// result is null and the error lists the accepted names.
	const auto wrongKind = nlohmann::json::parse(
	    R"({"components": [{"type": "Korvo.TextLabelLocalize", "fields": {"userType": "Admin"}}]})");
	EXPECT_EQ(Engine::Template::Parse(wrongKind, error), nullptr);
	EXPECT_NE(error.find("\"User\" or \"Core\""), std::string::npos) << error;
}
