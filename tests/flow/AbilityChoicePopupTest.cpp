/*
 * Opens the ability choice in a running game and checks what its cards show, what a pick changes
 * and what is reported. A test opens the popup with chosen abilities, picks by a real click or by
 * calling the card's handler, then reads the ability records, the time scale and the recorded
 * analytics. An open choice holds a game pause and one ChooseAbility listener, and several tests
 * check that both are gone once it closes. Popups that close during a test are held by
 * Engine::Ref, which turns empty when the object is destroyed, where a plain pointer would dangle.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screenshot.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/combat/scene/GamePause.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/ui/UISpecialAbilityChoicePopup.h"

using Korvo::Table::Table;

namespace
{
/// The game scene on an offscreen phone display, the choice worked with the pointer.
class AbilityChoicePopupTest : public RunTest
{
protected:
	AbilityChoicePopupTest() : RunTest(true) {}

	/// A click on the middle of a widget, then the frames until the click has been handled.
	static void Click(const Engine::Component* widget)
	{
		auto script = std::make_shared<Engine::ScriptedInput>();
		Engine::Input::Instance().SetSource(script);
		// The widget's position is used directly as a screen pixel, which suits this popup's
		// canvas but not a widget placed in the world.
		script->Click(widget->GetTransform()->GetPosition().XY(), 0.0);
		Frames(3);
	}
	static int ShownCards(const UIAbilityChoicePopup& popup)
	{
		int shown = 0;
		// Hidden slots stay in uiElements, so the size of the list would not tell how many cards
		// are on offer.
		for (const auto& card : popup.uiElements)
			shown += card->GetGameObject()->IsActiveSelf();
		return shown;
	}
	static std::string Text(const Sent& sent, std::string_view name)
	{
		// std::get throws if the parameter does not hold text, so a number sent in its place fails
		// the test.
		return std::get<std::string>(ParamOf(sent, name));
	}
	// Collects one parameter from the events of one name, in the order sent; other events are
	// passed over.
	static std::vector<std::string> Texts(const Recorder& recorder, std::string_view event, std::string_view name)
	{
		std::vector<std::string> texts;
		for (const Sent& sent : recorder.entries)
			if (sent.name == event)
				texts.push_back(Text(sent, name));
		return texts;
	}
};
} // namespace

TEST_F(AbilityChoicePopupTest, TheCardsShowTheLevelOnOfferAndTheRowsShowWhatIsHeld)
{
	UIAbilityChoicePopup* popup = OpenChoice({"Ability_201", "Ability_101"});
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(Popups().Current(), popup);
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

	// Ability_201 is not held yet, so its card offers level 1.
	const UIAbilityChoiceElement& power = *popup->uiElements[0];
	EXPECT_EQ(power.abilityName->GetText(), "Power");
	EXPECT_EQ(power.abilityDesc->GetText(), "Damage +10%");
	ASSERT_TRUE(power.abilityIcon->sprite);
	EXPECT_EQ(power.abilityIcon->sprite->name, "Icon_Stat_201");
	EXPECT_EQ(power.panel->sprite, power.statSprite);
	EXPECT_EQ(power.AbilityData(), RecordOf("Ability_201"));
	EXPECT_EQ(power.Index(), 0);
	EXPECT_EQ(power.Count(), 2);
	const UIAbilityChoiceElement& gun = *popup->uiElements[1];
	EXPECT_EQ(gun.TableAbilityLevelData(), Table::AbilityLevel::GetData("Ability_101", 2)) << "held at level 1";
	EXPECT_EQ(gun.abilityDesc->GetText(), "Fires a burst of two bullets.");
	EXPECT_EQ(gun.panel->sprite, gun.skillSprite);
	EXPECT_FALSE(popup->uiElements[2]->GetGameObject()->IsActiveSelf()) << "two cards: the third slot is hidden";

	const UIStatus& skills = *popup->uiStatusSkill;
	ASSERT_TRUE(skills.abilityImages[0]->GetGameObject()->IsActiveSelf());
	EXPECT_EQ(skills.abilityImages[0]->sprite->name, "Icon_Skill_101") << "the starting skill";
	EXPECT_FALSE(skills.abilityImages[1]->GetGameObject()->IsActiveSelf());
	// An empty place still shows the background of its row's kind.
	EXPECT_EQ(skills.backgrounds[1]->sprite, skills.skill);
	for (const auto& icon : popup->uiStatusStats->abilityImages)
		EXPECT_FALSE(icon->GetGameObject()->IsActiveSelf()) << "no stat held yet";
	EXPECT_EQ(popup->uiStatusStats->backgrounds[0]->sprite, popup->uiStatusStats->stat);

	EXPECT_TRUE(popup->rerollButton->IsActiveSelf());
	EXPECT_EQ(popup->rerollText->GetText(), "Reroll (3/3)");
}

TEST_F(AbilityChoicePopupTest, StarsShowTheLevelsAndAnActiveSkillsEvolutionAsOneStar)
{
	UIAbilityChoicePopup* popup = OpenChoice({"Ability_201"});
	ASSERT_NE(popup, nullptr);
	UIAbilityChoiceElement& card = *popup->uiElements[0];
	const UIFillAmount_GameObject& stars = *card.UIFillAmount;
	// The level is the one held, while the card shows the one on offer, so lit is level + 1:
	// Ability_201 held at 5 lights all 6 places. Ability_101 held at 4 would light a fifth star
	// but has only 4 places; that pick is its evolution, shown as a single star with its own
	// sprite.
	const struct
	{
		const char* ability;
		int level;
		int places;
		int lit;
		bool evolution;
	} cases[] = {
	    {"Ability_201", 0, 6, 1, false}, {"Ability_201", 5, 6, 6, false}, // a stat's last level is no evolution
	    {"Ability_101", 0, 4, 1, false}, {"Ability_101", 3, 4, 4, false},
	    {"Ability_101", 4, 1, 1, true}, // the next pick is the evolution
	};
	for (const auto& test : cases)
	{
		SCOPED_TRACE(std::string(test.ability) + " at level " + std::to_string(test.level));
		AbilityData* record = RecordOf(test.ability);
		record->Level = test.level;
		// The same card is filled again for each case, so Init must also undo the case before:
		// after the second case star 5 blinks, and the third has to stop it and hide two places.
		card.Init(record, 0, 1);
		int places = 0, lit = 0;
		for (size_t i = 0; i < stars.backgrounds.size(); ++i)
		{
			places += stars.backgrounds[i]->IsActiveSelf();
			lit += stars.faces[i]->IsEnabled();
			EXPECT_EQ(stars.images[i]->sprite, test.evolution ? stars.evoStar : stars.normalStar);
			// The last lit star has index lit - 1; with 4 lit, that is star 3.
			EXPECT_EQ(Engine::Tweens::IsTweening(stars.images[i].Get()), static_cast<int>(i) == test.lit - 1)
			    << "only the last lit star blinks, star " << i;
		}
		EXPECT_EQ(places, test.places);
		EXPECT_EQ(lit, test.lit);
		const bool skill = std::string(test.ability) == "Ability_101";
		EXPECT_EQ(card.panel->sprite, test.evolution ? card.evoSprite : skill ? card.skillSprite : card.statSprite);
	}
	// The last case lit one star, so star 0 is the one blinking now.
	Engine::Image* blinking = stars.images[0].Get();
	Frames(20);
	EXPECT_GT(blinking->color.a, 0.0f) << "it fades in on real time while the game is paused";
	EXPECT_LT(blinking->color.a, 1.0f);
}

TEST_F(AbilityChoicePopupTest, ClickingACardTakesItsAbilityReportsTheChoiceAndCloses)
{
	Recorder& recorder = Record();
	PersistentData::SESSION_COUNT(1);
	const float health = hero->stats.Health();
	Engine::Ref<UIAbilityChoicePopup> popup = OpenChoice({"Ability_201", "Ability_202"});
	Frames(1);
	Click(popup->uiElements[1].Get());
	EXPECT_FALSE(popup) << "closed and gone";
	EXPECT_EQ(RecordOf("Ability_202")->Level, 1);
	EXPECT_EQ(RecordOf("Ability_201")->Level, 0);
	// The first level of Ability_202 adds 10 % to health, and it is in force as soon as the choice
	// has closed.
	EXPECT_NEAR(hero->stats.Health(), health * 1.1f, 1e-3f);
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 0);

	// Only what the choice sends: the click is also a first touch, and the play clocks count.
	std::erase_if(recorder.entries,
	              [](const Sent& sent) { return sent.name != "FTUE_FUNNEL" && sent.name != "PLAYER_LEVELED_UP"; });
	EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"FTUE_FUNNEL", "PLAYER_LEVELED_UP"}));
	EXPECT_EQ(Text(recorder.entries[0], "STEP"), "07. First Skill Selected");
	const Sent& chosen = recorder.entries[1];
	// Values of different types compare unequal, so this also checks that the level is sent as an
	// integer and not as text.
	EXPECT_EQ(ParamOf(chosen, "PLAYER_CURRENT_LEVEL"), Engine::AnalyticsValue(int64_t{1}));
	EXPECT_EQ(Text(chosen, "ITEM_SELECTED_CATEGOTY"), "Stat");
	EXPECT_EQ(Text(chosen, "ITEM_SELECTED_TYPE"), "VITALITY");
	EXPECT_EQ(ParamOf(chosen, "ITEM_SELECTED_LEVEL"), Engine::AnalyticsValue(int64_t{1}));
	// Positions are sent counted from 1: the card at index 1 is "2".
	EXPECT_EQ(Text(chosen, "ITEM_SELECTED_POSITION"), "2");
	EXPECT_EQ(Text(chosen, "ITEM_SELECTABLE_COUNT"), "2");
	EXPECT_EQ(Text(chosen, "RETRY_BOOSTER_TYPE"), "N/A");
}

TEST_F(AbilityChoicePopupTest, ThreeRerollsServeTheWholeRun)
{
	Recorder& recorder = Record();
	Engine::Ref<UIAbilityChoicePopup> popup = OpenChoice({"Ability_201"});
	Frames(1);
	Click(popup->rerollButton->GetComponent<Engine::Button>());
	EXPECT_EQ(manager->Reroll, 2);
	EXPECT_EQ(popup->rerollText->GetText(), "Reroll (2/3)");
	// The choice was opened with one card; a reroll does not keep to that number.
	EXPECT_EQ(ShownCards(*popup), 3) << "a new draw";
	// The remaining presses call the handler directly, without the pointer.
	popup->OnRerollClick();
	popup->OnRerollClick();
	EXPECT_FALSE(popup->rerollButton->IsActiveSelf());
	EXPECT_EQ(popup->rerollText->GetText(), "Reroll (0/3)");
	// The button is hidden by now, but its handler can still be called and has to check the count
	// itself.
	popup->OnRerollClick();
	EXPECT_EQ(Texts(recorder, "PLAYER_REROLL", "COUNT_REROLL_STRING"), (std::vector<std::string>{"1", "2", "3"}))
	    << "a press with none left sends nothing";

	// Closes this choice and lets a frame pass, so that the next one opens alone. The count lives
	// in the manager, not in the popup, and so carries over.
	popup->uiElements[0]->OnSelectClick();
	Frames(1);
	UIAbilityChoicePopup* next = OpenChoice({"Ability_203"});
	ASSERT_NE(next, nullptr);
	EXPECT_FALSE(next->rerollButton->IsActiveSelf()) << "none left in a later choice of the same run";
	EXPECT_EQ(next->rerollText->GetText(), "Reroll (0/3)");
}

TEST_F(AbilityChoicePopupTest, TheChoiceTimeCountsTenthsBegunOfRealTimeWhileTheGameIsPaused)
{
	Recorder& recorder = Record();
	UIAbilityChoicePopup* popup = OpenChoice({"Ability_201"});
	ASSERT_NE(popup, nullptr);
	// The time is rounded up to the next tenth: it reads 0.1 from the start, still 0.1 after 0.083
	// s, and 1.2 after 1.117 s.
	EXPECT_FLOAT_EQ(popup->itemSelectTimeSpan, 0.1f) << "in its first tenth of a second";
	// Kept to show that only real time moves while the choice is open.
	const double gameTime = Engine::Time::GameTime();
	Frames(5); // 0.083 s
	EXPECT_FLOAT_EQ(popup->itemSelectTimeSpan, 0.1f);
	Frames(62); // 1.117 s
	EXPECT_NEAR(popup->itemSelectTimeSpan, 1.2f, 1e-4f);
	EXPECT_EQ(Engine::Time::GameTime(), gameTime) << "the game stood still";

	popup->uiElements[0]->OnSelectClick();
	// The time is read from the event too, where it is sent as a double.
	const Sent* chosen = Last(recorder, "PLAYER_LEVELED_UP");
	ASSERT_NE(chosen, nullptr);
	EXPECT_NEAR(std::get<double>(ParamOf(*chosen, "TIME_SPENT_ITEM_SELECT")), 1.2, 1e-4);
}

TEST_F(AbilityChoicePopupTest, WithNoCardToOfferTheChoiceClosesAtOnce)
{
	// An empty list, a value of the wrong type and no value at all must end the same way; a bad
	// parameter must not throw.
	const std::any params[] = {std::vector<AbilityData*>{}, std::string("not a card list"), std::any()};
	for (const std::any& param : params)
	{
		Engine::Ref<UIAbilityChoicePopup> popup = Popups().OpenPopup<UIAbilityChoicePopup>(param);
		ASSERT_TRUE(popup);
		// A closed popup is marked first and destroyed when a frame runs, so the Ref is still
		// valid here and empty after Frames(1).
		EXPECT_TRUE(popup->IsDestroying()) << "it would hold the game paused with no way out";
		EXPECT_EQ(Popups().Current(), nullptr);
		EXPECT_EQ(ShownCards(*popup), 0);
		EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
		EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 0);
		Frames(1);
		EXPECT_FALSE(popup);
	}
}

TEST_F(AbilityChoicePopupTest, AReloadUnderTheChoiceLeavesNeitherPauseNorHandler)
{
	OpenChoice({"Ability_201"});
	ASSERT_EQ(EventManager::ListenerCount<ChooseAbility>(), 1);
	// Starts the run again while the popup is open, so the popup goes without a pick and its
	// clean-up cannot rely on one.
	StartRun();
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	EXPECT_EQ(GamePause::HeldCount(), 0);
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 0);
	// An event sent by hand after the reload: a handler left from the old popup would raise the
	// ability in the new run.
	ChooseAbility stale;
	stale.abilityData = RecordOf("Ability_201");
	EventManager::Broadcast(stale);
	EXPECT_EQ(RecordOf("Ability_201")->Level, 0) << "no dropped popup took it";
}

TEST_F(AbilityChoicePopupTest, ClosingTheChoiceGivesBackOnlyItsOwnPause)
{
	GamePause rebirth;
	// Pauses are counted: this one and the popup's make two, and time runs again only when the
	// last is given back.
	rebirth.Take();
	UIAbilityChoicePopup* popup = OpenChoice({"Ability_201"});
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(GamePause::HeldCount(), 2);
	popup->uiElements[0]->OnSelectClick();
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the rebirth still holds the game";
	rebirth.Give();
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AbilityChoicePopupTest, TheSpecialChoiceShowsItsBannerByRoomAndReportsTheAbilityEarned)
{
	Recorder& recorder = Record();
	// Room 5 shows the weapon banner and room 3 the item banner. The first round picks card 0 and
	// the second card 1, so each ability ends at level 1.
	for (int room : {5, 3})
	{
		manager->RoomNumber = room;
		Engine::Ref<UISpecialAbilityChoicePopup> popup =
		    Popups().OpenPopup<UISpecialAbilityChoicePopup>(Records({"Ability_103", "Ability_104"}));
		ASSERT_TRUE(popup);
		EXPECT_EQ(popup->weaponUpgrade->IsActiveSelf(), room == 5);
		EXPECT_EQ(popup->selectItem->IsActiveSelf(), room != 5);
		EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
		EXPECT_FALSE(popup->uiElements[2]->GetGameObject()->IsActiveSelf());
		EXPECT_EQ(dynamic_cast<UIAbilityChoiceElement*>(popup->uiElements[0].Get()), nullptr)
		    << "its cards have no kind panel";
		popup->uiElements[room == 5 ? 0 : 1]->OnSelectClick();
		// No frame runs between the rounds, so closing has to free the pause at once, not when the
		// popup is destroyed.
		EXPECT_TRUE(popup->IsDestroying());
		EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	}
	EXPECT_EQ(RecordOf("Ability_103")->Level, 1);
	EXPECT_EQ(RecordOf("Ability_104")->Level, 1);
	EXPECT_EQ(recorder.Names(),
	          (std::vector<std::string>{"PLAYER_ACTIVE_ABILITY_EARNED", "PLAYER_ACTIVE_ABILITY_EARNED"}))
	    << "no funnel step";
	// The second event comes from room 3, where card index 1 was picked, hence position "2".
	const Sent& earned = recorder.entries[1];
	EXPECT_EQ(Text(earned, "ITEM_SELECTED_TYPE"), "IRON_SHIELDS");
	EXPECT_EQ(Text(earned, "ITEM_SELECTED_POSITION"), "2");
	EXPECT_EQ(Text(earned, "ITEM_SELECTABLE_COUNT"), "2");
}

TEST_F(AbilityChoicePopupTest, ExperienceLevelsTheHeroUpAndTheClickedCardTakesEffect)
{
	// Narrows the draw to one ability, so that the card to click is known.
	OnlyOffer({"Ability_202"});
	const float health = hero->stats.Health();
	// Adds just what level 1 needs, which takes the hero to level 2 and opens the choice on the
	// next frame.
	manager->UserExp(manager->UserExp() + Need(1));
	Frames(1);
	UIAbilityChoicePopup* popup = Choice();
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(manager->userLevel, 2);
	EXPECT_EQ(ShownCards(*popup), 1);
	Frames(30);
	EXPECT_EQ(hero->stats.Health(), health) << "nothing taken while the player looks";

	Click(popup->uiElements[0].Get());
	EXPECT_EQ(Choice(), nullptr);
	// The manager must leave its selecting state as well, not just lose the popup.
	EXPECT_FALSE(manager->IsSelecting());
	EXPECT_EQ(RecordOf("Ability_202")->Level, 1);
	EXPECT_NEAR(hero->stats.Health(), health * 1.1f, 1e-3f);
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AbilityChoicePopupTest, TheChoiceIsDrawnOverTheGameWithAPanelPerKind)
{
	for (const char* key : {"Ability_102", "Ability_104", "Ability_201", "Ability_205"})
		manager->LevelUpAbility(key);
	// Held at level 4, its next pick is the evolution, so the second card gets the evolution
	// panel.
	RecordOf("Ability_101")->Level = 4;
	const auto shot = [this](const std::string& name)
	{
		const std::filesystem::path file = folder / name;
		// The picture is asked for by frame number; running that one frame writes the file before
		// it is loaded.
		Engine::Screenshot::Request(file.string(), Engine::Time::FrameCount() + 1);
		Frames(1);
		return Engine::Bitmap::LoadPng(file);
	};
	Frames(5);
	// Taken before the choice opens, as the measure for the dimming below.
	const auto game = shot("Game.png");
	UIAbilityChoicePopup* popup = OpenChoice({"Ability_203", "Ability_101", "Ability_106"});
	ASSERT_NE(popup, nullptr);
	Frames(30);
	const auto image = shot("UIAbilityChoicePopup.png");
	ASSERT_TRUE(game);
	ASSERT_TRUE(image);
	// The fixed pixel positions below rely on this width; column 540 is the middle.
	ASSERT_EQ(image->Width(), 1080);
	const std::filesystem::path file = folder / "UIAbilityChoicePopup.png";
	// KORVO_SCREENSHOTS keeps the picture (docs/screenshots holds one).
	if (const char* keep = std::getenv("KORVO_SCREENSHOTS"))
		std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
		                           std::filesystem::copy_options::overwrite_existing);

	const struct
	{
		int card;
		Engine::Color32 face;
	} panels[] = {{0, {44, 130, 160, 255}}, {1, {150, 70, 210, 255}}, {2, {196, 110, 50, 255}}};
	for (const auto& panel : panels)
	{
		// The card's right edge, clear of its texts: the panel's face colour.
		const Engine::Vector3 centre = popup->uiElements[panel.card]->GetTransform()->GetPosition();
		// Widget positions count y from the bottom and bitmap rows from the top, so y is flipped:
		// a centre at y = 500 is row Height - 500.
		const Engine::Color32 pixel =
		    image->GetPixel(static_cast<int>(centre.x) + 465, image->Height() - static_cast<int>(centre.y));
		EXPECT_NEAR(pixel.r, panel.face.r, 6) << "card " << panel.card;
		EXPECT_NEAR(pixel.g, panel.face.g, 6) << "card " << panel.card;
		EXPECT_NEAR(pixel.b, panel.face.b, 6) << "card " << panel.card;
	}
	const auto brightness = [](Engine::Color32 pixel) { return pixel.r + pixel.g + pixel.b; };
	// One row near the top and one low down, both clear of the cards. A game pixel with a sum of
	// 300 must come out below 300 / 3 + 30 = 130; the 30 leaves room where the game is nearly
	// black.
	for (int y : {10, 1900})
		EXPECT_LT(brightness(image->GetPixel(540, y)), brightness(game->GetPixel(540, y)) / 3 + 30)
		    << "the game is dimmed behind, row " << y;
}
