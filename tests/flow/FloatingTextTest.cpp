/*
 * Checks the texts that float over a fight: which kind a blow gets, how it moves and fades, whom
 * it follows and when it returns to its pool. UtilUIEffect or the run bridge spawns a text under
 * the damage canvas, the tests advance time in whole frames, and the pool's in-use count tells
 * whether the text is still out. A text that has gone back is deactivated and kept, so its object
 * can be handed out again. That is why an old animation must not act on the object's next use.
 */
#include <string>

#include "ScreenFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/ui/UICriticalText.h"
#include "game/flow/ui/UIDamageText.h"
#include "game/flow/ui/UIExecutionText.h"
#include "game/flow/ui/UIHealText.h"
#include "game/flow/ui/UIInvincibleText.h"
#include "game/flow/ui/UtilUIEffect.h"

using Engine::Vector3;

namespace
{
class FloatingTextTest : public ScreenTest
{
protected:
	void SetUp() override
	{
		// The order matters: the base sets up the screen, StartGame brings the game up, and only
		// then can GameSystem be asked for its player.
		ScreenTest::SetUp();
		StartGame();
		// The texts are counted: the hero holds its fire, so that the fight adds none.
		if (HeroActor* hero = GameSystem::Instance()->Player())
			hero->RemoveActiveSkill("Skill_101");
	}
	static Engine::Transform* Canvas() { return GameHierachy::CanvasDamage(); }
	// Counts texts of one kind now handed out. The spawner is used without a null check, so the
	// name must be one the UI pool knows.
	static size_t InUse(const char* name) { return PoolManager::UI()->GetSpawner(name)->InUseCount(); }
	// The cast is unchecked: the text must sit on a RectTransform, as canvas elements do.
	static Engine::Vector2 Anchored(const Engine::Component* text)
	{
		return static_cast<const Engine::RectTransform*>(text->GetTransform())->GetAnchoredPosition();
	}
	// Adding half a frame before the cut to int rounds to the nearest whole frame. Otherwise a
	// quotient such as 5.99 would run 5 frames instead of 6 and shift the timings below.
	static void Seconds(float seconds)
	{
		Frames(static_cast<int>(seconds / Engine::Application::kHeadlessFrameTime + 0.5f));
	}
};
} // namespace

TEST_F(FloatingTextTest, TheBlowsBitsChooseTheText)
{
	struct Case
	{
		DamageBit bits;
		const char* name;
	};
	// The last case sets two bits at once: execution wins over critical.
	for (const Case& c : {Case{DamageBit::Damage, "UIDamageText"}, Case{DamageBit::CriticalDamage, "UICriticalText"},
	                      Case{DamageBit::Execution, "UIExecutionText"},
	                      Case{DamageBit::CriticalDamage | DamageBit::Execution, "UIExecutionText"}})
	{
		// No unit is given, so a text must also appear for a blow that has no unit to take a team
		// from.
		Engine::Component* text = UtilUIEffect::SpawnDamage(Canvas(), nullptr, {1, 2, 0}, 12, {1, 0, 0}, c.bits);
		ASSERT_NE(text, nullptr) << c.name;
		EXPECT_EQ(text->GetGameObject()->GetName(), c.name);
		EXPECT_EQ(text->GetTransform()->GetParent(), Canvas());
		// Numbers start a little off the point: 20 canvas units, a fifth of a world unit.
		EXPECT_LE(Vector3::Distance(text->GetTransform()->GetPosition(), {1, 2, 0}), 0.201f) << c.name;
	}
	auto* number =
	    dynamic_cast<UIDamageText*>(UtilUIEffect::SpawnDamage(Canvas(), nullptr, {}, 37, {1, 0, 0}, DamageBit::Damage));
	ASSERT_NE(number, nullptr);
	EXPECT_EQ(number->damageText->GetText(), "37");
	EXPECT_NE(dynamic_cast<UIInvincibleText*>(UtilUIEffect::SpawnInvincible(Canvas(), {})), nullptr);

	// Only the sign of x counts: 0.3 becomes a full step to the right and -2 a single step to the
	// left, while y is dropped.
	EXPECT_EQ(UtilUIEffect::Side({0.3f, -1, 0}), Vector3(1, 0, 0));
	EXPECT_EQ(UtilUIEffect::Side({0, 1, 0}), Vector3(-1, 0, 0)) << "straight above jumps left";
	EXPECT_EQ(UtilUIEffect::Side({-2, 0, 0}), Vector3(-1, 0, 0));
}

TEST_F(FloatingTextTest, ADamageNumberJumpsAsideFadesAndGoesBackToThePool)
{
	// The reference stays usable after the text has gone back, since the pool only deactivates the
	// object.
	Engine::Ref<UIDamageText> number = dynamic_cast<UIDamageText*>(
	    UtilUIEffect::SpawnDamage(Canvas(), nullptr, {0, 0, 0}, 5, {-1, 0, 0}, DamageBit::Damage));
	ASSERT_TRUE(number);
	// Read after the spawn, so the small offset from the point is already part of the start.
	const Engine::Vector2 start = Anchored(number.Get());
	EXPECT_EQ(InUse("UIDamageText"), 1u);
	Seconds(0.25f);
	EXPECT_FLOAT_EQ(number->damageText->color.a, 1.0f) << "the fade waits 0.3 s";
	EXPECT_GT(Anchored(number.Get()).y, start.y) << "in the air";
	// Now 0.45 s in: the fade that began at 0.3 s is under way and the jump has 0.05 s left.
	Seconds(0.2f);
	EXPECT_LT(number->damageText->color.a, 1.0f);
	const Engine::Vector2 before = Anchored(number.Get());
	// At 0.55 s the jump is over, so the text must be back in the pool and inactive.
	Seconds(0.1f);
	EXPECT_EQ(InUse("UIDamageText"), 0u) << "back after its 0.5 s jump";
	EXPECT_FALSE(number->GetGameObject()->IsActiveSelf());
	// "before" was taken at 0.45 s, slightly short of the landing point, hence the tolerance of 6
	// units around a full horzPower to the left.
	EXPECT_NEAR(before.x, start.x - number->horzPower, 6.0f) << "to the left, as the blow went";
}

TEST_F(FloatingTextTest, ANumberOverAUnitTakesItsTeamsColour)
{
	UnitActor* hero = UtilUnit::Spawn("Unit_1", 1, Team::Player1, {});
	UnitActor* slime = UtilUnit::Spawn("Unit_101", 1, Team::Player2, {3, 0, 0});
	ASSERT_TRUE(hero && slime);
	for (UnitActor* unit : {hero, slime})
	{
		auto* number = dynamic_cast<UIDamageText*>(
		    UtilUIEffect::SpawnDamage(Canvas(), unit, unit->GetPosition(), 9, {1, 0, 0}, DamageBit::Damage));
		ASSERT_NE(number, nullptr);
		// Both colours are fields of the text itself, and the unit's team decides between them:
		// Player1 gets playerColor, Player2 enemyColor.
		EXPECT_EQ(number->damageText->color, unit == hero ? number->playerColor : number->enemyColor);
	}
	// Through the game's bridge, as the fight reports blows: the number stands at the body.
	IRunBridge::Current().SpawnDamageText(slime, 14, {1, 0, 0}, DamageBit::CriticalDamage);
	// Counted by kind, so the two plain damage numbers from the loop do not disturb the 1 expected
	// here.
	EXPECT_EQ(InUse("UICriticalText"), 1u);
	IRunBridge::Current().SpawnHealText(hero, 3);
	EXPECT_EQ(InUse("UIHealText"), 1u);
	IRunBridge::Current().SpawnInvincibleText(hero->GetPosition());
	EXPECT_EQ(InUse("UIInvincibleText"), 1u);
}

TEST_F(FloatingTextTest, AHealNumberFollowsItsUnitUntilTheUnitIsGone)
{
	Engine::GameObject* unit = Engine::GameObject::Create("Healed");
	unit->GetTransform()->SetPosition({2, 1, 0});
	auto* heal = dynamic_cast<UIHealText*>(UtilUIEffect::SpawnHeal(Canvas(), unit->GetTransform(), 12));
	ASSERT_NE(heal, nullptr);
	EXPECT_EQ(heal->GetTransform()->GetParent(), Canvas());
	heal->Play(unit->GetTransform(), 12.7f);
	// 12.7 would be shown as 13 if it were rounded.
	EXPECT_EQ(heal->healAmount->GetText(), "12") << "floored";
	EXPECT_EQ(heal->GetTransform()->GetPosition(), Vector3(2, 1, 0));
	unit->GetTransform()->SetPosition({4, 1, 0});
	Frames(2);
	EXPECT_EQ(heal->GetTransform()->GetPosition(), Vector3(4, 1, 0)) << "follows";

	// One frame with the unit inactive is enough for the text to let go of it. The target is
	// dropped for good, so waking the unit and moving it to (9, 9) does not pull the text along.
	unit->SetActive(false);
	Frames(1);
	EXPECT_EQ(heal->Target(), nullptr) << "a parked unit is no place to follow";
	unit->SetActive(true);
	unit->GetTransform()->SetPosition({9, 9, 0});
	Frames(1);
	// The text stays where it last followed. The exact comparison also means that the rise must
	// not show in this transform's position.
	EXPECT_EQ(heal->GetTransform()->GetPosition(), Vector3(4, 1, 0));
	// Together with the frames already run this passes the full second a heal text lasts.
	Seconds(1.1f);
	EXPECT_EQ(InUse("UIHealText"), 0u) << "back after it rose";
}

TEST_F(FloatingTextTest, ATextTakenBackEarlyNeverReturnsItsNextUse)
{
	// Every kind: a release of the run takes the texts back mid-animation, and the same object
	// is handed out again before the first animation would have ended.
	struct Case
	{
		const char* name;
		// How long one animation of this kind runs before the text returns itself.
		float seconds;
	};
	Engine::GameObject* target = Engine::GameObject::Create("Target");
	for (const Case& c : {Case{"UIDamageText", 0.5f}, Case{"UICriticalText", 0.5f}, Case{"UIExecutionText", 0.5f},
	                      Case{"UIInvincibleText", 0.5f}, Case{"UIHealText", 1.0f}})
	{
		const std::string kind = c.name;
		// Spawns one text of the current kind. Heal texts need something to follow, so they share
		// the target, while the others stand at a fixed point.
		const auto spawn = [&]() -> Engine::Component*
		{
			if (kind == "UIInvincibleText")
				return UtilUIEffect::SpawnInvincible(Canvas(), {});
			if (kind == "UIHealText")
				return UtilUIEffect::SpawnHeal(Canvas(), target->GetTransform(), 4);
			const DamageBit bits = kind == "UIExecutionText"  ? DamageBit::Execution
			                       : kind == "UICriticalText" ? DamageBit::CriticalDamage
			                                                  : DamageBit::Damage;
			return UtilUIEffect::SpawnDamage(Canvas(), nullptr, {}, 3, {1, 0, 0}, bits);
		};
		Engine::Component* first = spawn();
		ASSERT_NE(first, nullptr) << kind;
		Seconds(0.1f);
		// Takes the text back 0.1 s into its animation, which is the moment its pending end has to
		// be cancelled.
		PoolManager::UI()->DespawnAll(kind);
		ASSERT_EQ(InUse(c.name), 0u) << kind;
		Engine::Component* again = nullptr;
		// The pool may hand out other objects first, so texts are spawned until the same one
		// returns, at most 64 times. No frame runs in between, so every second use starts at 0.1
		// s.
		for (int i = 0; i < 64 && again != first; ++i)
			again = spawn();
		ASSERT_EQ(again, first) << kind;
		// Past the end of the first animation, before the end of the second.
		Seconds(c.seconds - 0.05f);
		// For a 0.5 s text it is now 0.55 s: the first animation would have ended at 0.5 s, while
		// the second is only 0.45 s old and must still be showing.
		EXPECT_TRUE(first->GetGameObject()->IsActiveSelf()) << kind << ": taken back by its first animation";
		// Brings the second use to 0.65 s, or 1.15 s for a heal text, past its own end.
		Seconds(0.2f);
		EXPECT_FALSE(first->GetGameObject()->IsActiveSelf()) << kind << ": the second use ends by itself";
	}
}
