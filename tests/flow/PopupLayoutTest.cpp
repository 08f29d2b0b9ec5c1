// The game's popups at the phone's 540 x 960: every text fits its box, the level-up choice keeps
// clear of the heads-up display, and only a tap made on a card after the choice opened picks it.
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/units/HeroActor.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/save/UtilPrefs.h"
#include "game/flow/ui/GameHud.h"
#include "game/flow/ui/UIAbilityChoiceElement.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIGameResultPopup.h"
#include "game/flow/ui/UIPopupManager.h"
#include "game/flow/ui/UISpecialAbilityChoicePopup.h"
#include "game/flow/ui/UIUpgradePopup.h"

namespace
{
class PopupLayoutTest : public ScreenTest
{
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		StartGame();
		Frames(2);
	}
	static UIPopupManager& Popups() { return *UIPopupManager::Instance(); }
	static std::vector<AbilityData*> Cards(std::initializer_list<const char*> keys)
	{
		std::vector<AbilityData*> cards;
		for (const char* key : keys)
			cards.push_back(GameManager::Instance()->GetAbilityData(key));
		return cards;
	}
	static UIAbilityChoicePopup* OpenChoice()
	{
		return Popups().OpenPopup<UIAbilityChoicePopup>(Cards({"Ability_105", "Ability_114", "Ability_108"}));
	}
	/// The shown texts of a popup, drawn once at this screen size.
	static std::vector<Engine::Text*> TextsOf(BaseUIPopup* popup)
	{
		Frames(2);
		Engine::Display::Instance().Capture();
		std::vector<Engine::Text*> texts;
		popup->GetGameObject()->GetComponentsInChildren(texts);
		std::erase_if(texts, [](Engine::Text* text)
		              { return !text->GetGameObject()->IsActiveInHierarchy() || text->GetText().empty(); });
		return texts;
	}
	/// Screen rows from the top of a widget's top edge.
	static float TopRow(const Engine::Component* widget)
	{
		const auto corners = static_cast<const Engine::RectTransform*>(widget->GetTransform())->GetWorldCorners();
		return static_cast<float>(Engine::Screen::Height()) - corners[1].y;
	}
};
} // namespace

TEST_F(PopupLayoutTest, EveryPopupTextFitsItsBox)
{
	UtilPrefs::SetInt("user.gold", 1234567);
	const auto open = [](const std::string& name) -> BaseUIPopup*
	{
		if (name == "UIAbilityChoicePopup")
			return OpenChoice();
		if (name == "UISpecialAbilityChoicePopup")
			return Popups().OpenPopup<UISpecialAbilityChoicePopup>(Cards({"Ability_111", "Ability_112"}));
		if (name == "UIUpgradePopup")
			return Popups().OpenPopup<UIUpgradePopup>();
		auto* result = Popups().OpenPopup<UIGameResultPopup>();
		return name == "UIGameResultPopup win" ? result->SetWinParam(1234, 30, "30", 600.0f)
		                                       : result->SetLoseParam(987, 29, "29", 500.0f);
	};
	for (const std::string name : {"UIAbilityChoicePopup", "UISpecialAbilityChoicePopup", "UIUpgradePopup",
	                               "UIGameResultPopup win", "UIGameResultPopup lose"})
	{
		SCOPED_TRACE(name);
		BaseUIPopup* popup = open(name);
		ASSERT_NE(popup, nullptr);
		const std::vector<Engine::Text*> texts = TextsOf(popup);
		EXPECT_FALSE(texts.empty());
		for (Engine::Text* text : texts)
		{
			const Engine::Rect box = text->GetRectTransform()->GetRect();
			const Engine::Vector2 drawn = text->DrawnSize();
			// The block's clear margin (a pixel each side, 2 canvas units here) may reach past the box.
			const float margin = 4.5f;
			EXPECT_LE(drawn.x, box.width + margin) << '"' << text->GetText() << "\" is wider than its box";
			EXPECT_LE(drawn.y, box.height + margin) << '"' << text->GetText() << "\" is taller than its box";
			EXPECT_GT(drawn.y, 0.0f) << text->GetText();
		}
		Popups().ClosePopup();
		Frames(1);
	}
}

TEST_F(PopupLayoutTest, TheLevelUpChoiceKeepsClearOfTheHud)
{
	UIAbilityChoicePopup* popup = OpenChoice();
	ASSERT_NE(popup, nullptr);
	const float hud = GameHud::kHeight * static_cast<float>(Engine::Screen::Height()) / 1920.0f;
	for (Engine::Text* text : TextsOf(popup))
		EXPECT_GE(TopRow(text), hud) << '"' << text->GetText() << "\" is printed over the display";
	Screen("UIAbilityChoicePopup-phone");
}

TEST_F(PopupLayoutTest, OnlyATapBegunOnACardAfterTheChoiceOpenedPicksIt)
{
	// A thumb on the joystick from before the choice opened, let go over the cards.
	auto steering = std::make_shared<Engine::ScriptedInput>();
	Engine::Input::Instance().SetSource(steering);
	steering->Steer({0.0f, 1.0f}, 0.0, 1.0);
	Frames(10);
	UIAbilityChoicePopup* popup = OpenChoice();
	ASSERT_NE(popup, nullptr);
	Frames(70);
	EXPECT_EQ(Popups().Current(), popup) << "a press held from before is no pick";

	// A new press at the thumb's rest, steering as a thumb does, then let go.
	auto again = std::make_shared<Engine::ScriptedInput>();
	Engine::Input::Instance().SetSource(again);
	again->Steer({1.0f, 0.0f}, 0.0, 0.6);
	Frames(50);
	EXPECT_EQ(Popups().Current(), popup) << "a thumb steering from its rest is no pick";

	// A press that slides along a card is a swipe, not a tap.
	const Engine::Vector2 card = Centre(popup->uiElements[1].Get());
	auto swipe = std::make_shared<Engine::ScriptedInput>();
	Engine::Input::Instance().SetSource(swipe);
	swipe->Drag(card, card + Engine::Vector2{60.0f, 0.0f}, 0.0, 0.3);
	Frames(30);
	EXPECT_EQ(Popups().Current(), popup);

	const int level = popup->uiElements[1]->AbilityData()->Level;
	Click(popup->uiElements[1].Get());
	EXPECT_NE(Popups().Current(), popup) << "a tap on a card picks it";
	EXPECT_EQ(GameManager::Instance()->GetAbilityData("Ability_114")->Level, level + 1);
}
