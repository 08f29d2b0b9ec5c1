// The widgets and hooks the game carries without showing or calling them: each still does what
// it says once something uses it.
#include "FlowFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "game/combat/buffs/BuffData.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/flow/analytics/Analytics/Time.h"
#include "game/flow/analytics/AnalyticsManager.h"
#include "game/flow/run/LocationTrigger.h"
#include "game/flow/ui/UIBaseEffectText.h"
#include "game/flow/ui/UIBuffElement.h"
#include "game/flow/ui/UITime.h"

namespace
{
using QuietWidgetsTest = FlowTest;
} // namespace

TEST_F(QuietWidgetsTest, TheTimeWidgetHidesItselfAndWhenShownCountsMinutesAndSeconds)
{
	// The widget deactivates its own object as it wakes, so it does not count until something
	// activates it.
	Engine::GameObject* object = Engine::GameObject::Create("Time");
	auto* widget = object->AddComponent<UITime>();
	widget->time = object->AddComponent<Engine::Text>();
	EXPECT_FALSE(object->IsActiveSelf()) << "hidden when it wakes";
	// Minutes do not roll over into hours: 3600 seconds read 60:00.
	for (const auto& [seconds, text] :
	     {std::pair(0, "00:00"), std::pair(59, "00:59"), std::pair(61, "01:01"), std::pair(3600, "60:00")})
		EXPECT_EQ(UITime::Format(seconds), text);
	object->SetActive(true);
	Frames(1);
	// The start is taken when the widget is shown, not when it was created, so the frame after
	// activation has to pass before it is read.
	const float shownAt = widget->startTime;
	Frames(150);
	// 150 frames at 60 a second are 2.5 seconds, and the text drops the half.
	EXPECT_NEAR(Engine::Time::GameTime() - shownAt, 2.5, 0.02);
	EXPECT_EQ(widget->time->GetText(), "00:02") << "whole seconds since it was shown";
}

TEST_F(QuietWidgetsTest, ABuffElementFillsByTheTimeLeftOnceItHoldsABuff)
{
	Engine::GameObject* object = Engine::GameObject::Create("Buff");
	auto* element = object->AddComponent<UIBuffElement>();
	element->iconFill = object->AddComponent<Engine::Image>();
	element->Init();
	Frames(1);
	// Without a buff there is no time to divide, and the fill stays full.
	EXPECT_FLOAT_EQ(element->iconFill->fillAmount, 1.0f) << "Init takes no buff";
	BuffData buff(nullptr, nullptr, "Buff_Test");
	// The fill is time over maxTime: 1 of 4 seconds left gives 0.25.
	buff.maxTime = 4.0f;
	buff.time = 1.0f;
	element->buffData = &buff;
	Frames(1);
	EXPECT_FLOAT_EQ(element->iconFill->fillAmount, 0.25f);
	// The buff lives on this function's stack while the element stays in the scene, so the pointer
	// is cleared before the buff goes.
	element->buffData = nullptr;
}

TEST_F(QuietWidgetsTest, TheBaseEffectTextRoundsHalvesToEvenAndTakesItsSide)
{
	// A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Minus one half
	// becomes a plain 0 without a sign.
	for (const auto& [value, text] :
	     {std::pair(2.5f, "2"), std::pair(3.5f, "4"), std::pair(-0.5f, "0"), std::pair(12.7f, "13")})
		EXPECT_EQ(UIBaseEffectText::Format(value), text) << value;
	Engine::Canvas* canvas = Engine::Canvas::Create("Damage");
	Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Text");
	auto* effect = object->AddComponent<UIBaseEffectText>();
	effect->damageText = object->AddComponent<Engine::Text>();
	ASSERT_NE(effect->RectTransform(), nullptr);
	// An odd scale beforehand shows that SetValue resets it to one after moving the text under the
	// canvas.
	object->GetTransform()->SetLocalScale({3, 3, 3});
	effect->SetValue(7.5f, {4, 5}, canvas->GetTransform());
	EXPECT_EQ(effect->damageText->GetText(), "8");
	EXPECT_EQ(object->GetTransform()->GetParent(), canvas->GetTransform());
	EXPECT_EQ(object->GetTransform()->GetPosition(), (Engine::Vector3{4, 5, 0}));
	EXPECT_EQ(object->GetTransform()->GetLocalScale(), Engine::Vector3::One());
	// Only the sign of x matters and the result is a full unit sideways: 0 counts as left, and 0.1
	// is enough for right.
	effect->SetDirection({0, 1, 0});
	EXPECT_EQ(effect->Direction(), (Engine::Vector3{-1, 0, 0})) << "straight up jumps left";
	effect->SetDirection({0.1f, -1, 0});
	EXPECT_EQ(effect->Direction(), (Engine::Vector3{1, 0, 0}));
}

TEST_F(QuietWidgetsTest, TheDevelopmentKeyMovesEveryClockByTheManagersStep)
{
	AnalyticsManager* manager = AnalyticsManager::Instance();
	auto script = std::make_shared<Engine::ScriptedInput>();
	// The first press falls within the first three frames (0.05 seconds), the second within the
	// six after them (up to 0.15).
	script->Press(Engine::KeyCode::U, 0.0).Press(Engine::KeyCode::U, 0.1);
	Engine::Input::Instance().SetSource(script);
	Frames(3);
	EXPECT_FLOAT_EQ(Analytics::Time::Offset(), 0.0f) << "the step nothing sets is 0";
	// Set between the two presses, so only the second one moves the clocks. A key that repeated
	// while held would add more than 60.
	manager->offset = 60.0f;
	Frames(6);
	EXPECT_FLOAT_EQ(Analytics::Time::Offset(), 60.0f) << "once per press";
	Analytics::Time clock;
	clock.Start();
	// A clock started after the shift reads 60 at once, so the offset applies to every clock and
	// not only to those already running.
	EXPECT_NEAR(clock.Screentime(), 60.0f, 0.01f);
	EXPECT_NEAR(clock.Realtime(), 60.0f, 0.01f);
}

TEST_F(QuietWidgetsTest, ALocationsBoxFitsBoundsAndTheResourcesLoadOnlyWhatTheyHold)
{
	Engine::GameObject* object = Engine::GameObject::Create("Trigger");
	auto* box = object->AddComponent<Engine::BoxCollider2D>();
	auto* trigger = object->AddComponent<LocationTrigger>();
	// Bounds are a centre and half sizes: 3 by 0.5 becomes a box of 6 by 1, and z plays no part in
	// the flat collider.
	trigger->SetBounds({{1, 2, 0}, {3, 0.5f, 9}});
	EXPECT_EQ(box->GetOffset(), (Engine::Vector2{1, 2}));
	EXPECT_EQ(box->GetSize(), (Engine::Vector2{6, 1}));

	auto* resources = Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
	auto sprite = std::make_shared<Engine::Sprite>();
	resources->resources["Icon_1"] = sprite;
	EXPECT_EQ(resources->Load<Engine::Sprite>("Icon_1"), sprite);
	EXPECT_EQ(resources->Load<Engine::Sprite>("Icon_2"), nullptr);
	// The entry exists but holds a sprite, so asking for a text gives null instead of a wrongly
	// typed pointer.
	EXPECT_EQ(resources->Load<Engine::Text>("Icon_1"), nullptr) << "of another kind";
	resources->SpriteAtlas = {"Atlas"};
	// Release forgets the listed atlases only, and the static lookup still finds the sprite in
	// this component's index.
	resources->Release();
	EXPECT_TRUE(resources->SpriteAtlas.empty());
	EXPECT_EQ(ResourceManager::GetSprite("Icon_1"), sprite) << "what was indexed stays";
}
