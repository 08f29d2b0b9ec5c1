/*
 * Checks when, and in which order, trigger enters and exits reach the two sides of a contact.
 * Objects write what they hear into a shared log: "zone+unit" means zone heard unit enter,
 * "zone-unit" that zone heard it leave. Tests move or switch colliders, run whole physics steps,
 * and compare the log, which Take empties so that a comparison covers just what happened since the
 * last one. Enters, and exits caused by movement, wait for a step and put the older collider
 * first. Exits caused by switching a collider off come at once and put that collider's object
 * first.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "PhysicsTestHelpers.h"
#include "engine/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace Engine;
using namespace PhysicsTest;
using Calls = std::vector<std::string>;

namespace
{
class TriggerContactTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// The log is shared between tests, so entries left by an earlier one are dropped here.
		Log().clear();
	}
	/// One frame holding exactly one physics step.
	static void Step(int count = 1) { Frames(count, Time::kFixedDeltaTime); }
	// The swap hands over the entries and leaves the log empty. Calling it without using the
	// result discards the enters a test needs but does not check.
	static Calls Take()
	{
		Calls calls;
		calls.swap(Log());
		return calls;
	}
};

/// Runs an action the first time its object hears an enter.
class OnFirstEnter : public Component
{
public:
	std::function<void()> action;
	void OnTriggerEnter2D(Collider2D*) override
	{
		// The action is emptied before it runs, so it runs once even if it causes further enters
		// itself.
		if (auto run = std::exchange(action, nullptr))
			run();
	}

protected:
	bool WantsUpdates() const override { return false; }
};
} // namespace

TEST_F(TriggerContactTest, EnterAtTheStepAfterOverlapAndExitAtTheStepAfterParting)
{
	GameObject* zone = Circle("zone", {0, 0}, 1.0f, true);
	GameObject* unit = Circle("unit", {5, 0}, 0.5f, false);
	Step();
	EXPECT_TRUE(Take().empty());

	// The radii add up to 1.5, so the circles are apart at distance 5, overlap at 1.2 and are
	// apart again at 3.
	unit->GetTransform()->SetPosition(Vector2(1.2f, 0));
	EXPECT_TRUE(Take().empty()) << "nothing is told outside a physics step";
	Step();
	EXPECT_EQ(Take(), (Calls{"zone+unit", "unit+zone"})) << "both sides hear it, the older collider first";
	Step(3);
	EXPECT_TRUE(Take().empty()) << "a lasting contact is told once";

	unit->GetTransform()->SetPosition(Vector2(3, 0));
	Step();
	EXPECT_EQ(Take(), (Calls{"zone-unit", "unit-zone"}));
	(void)zone;
}

TEST_F(TriggerContactTest, ObjectsMovedByTheirTransformsTouchWhateverTheirKinds)
{
	struct Case
	{
		bool firstTrigger;
		bool secondTrigger;
		bool told;
	};
	for (const Case& c :
	     {Case{true, true, true}, Case{true, false, true}, Case{false, true, true}, Case{false, false, false}})
	{
		// Circles of the previous case would otherwise stay in the world and touch the new ones.
		// The log is cleared after the reset, so nothing told during it counts.
		Runtime::Instance().Reset();
		Log().clear();
		GameObject* first = Circle("first", {-3, 0}, 0.5f, c.firstTrigger);
		GameObject* second = Circle("second", {3, 0}, 0.5f, c.secondTrigger);
		Step();
		first->GetTransform()->SetPosition(Vector2(-0.2f, 0));
		second->GetTransform()->SetPosition(Vector2(0.2f, 0));
		Step();
		// A contact gives two entries, one from each side. The centres are 0.4 apart with radii
		// adding up to 1, so all four cases overlap and only the trigger flags decide.
		EXPECT_EQ(Take().size(), c.told ? 2u : 0u) << c.firstTrigger << c.secondTrigger;
	}
}

TEST_F(TriggerContactTest, ExitsComeBeforeEntersWithinAStep)
{
	Circle("left", {-2, 0}, 1.0f, true);
	Circle("right", {2, 0}, 1.0f, true);
	GameObject* walker = Circle("walker", {-2, 0}, 0.25f, false);
	Step();
	EXPECT_EQ(Take(), (Calls{"left+walker", "walker+left"}));
	// One move leaves the left zone and lands in the right one, so a single step has both an exit
	// and an enter to tell. The zones are 4 apart with radii of 1 and do not touch each other.
	walker->GetTransform()->SetPosition(Vector2(2, 0));
	Step();
	EXPECT_EQ(Take(), (Calls{"left-walker", "walker-left", "right+walker", "walker+right"}));
}

TEST_F(TriggerContactTest, EnablingAnOverlappingTriggerEntersAtTheNextStep)
{
	GameObject* hero = Circle("hero", {0, 0}, 0.5f, false);
	GameObject* box = Place("box", {0.5f, 0});
	box->AddComponent<TriggerLog>();
	BoxCollider2D* area = AddBox(box, {4, 4}, true);
	// Switched off before the first step, so the overlap that is already there goes unnoticed
	// until the collider is enabled.
	area->SetEnabled(false);
	Step(2);
	EXPECT_TRUE(Take().empty());

	area->SetEnabled(true);
	EXPECT_TRUE(Take().empty());
	Step();
	EXPECT_EQ(Take(), (Calls{"hero+box", "box+hero"}));
	(void)hero;
}

TEST_F(TriggerContactTest, DisablingAColliderEndsItsContactsAtOnceForBothSides)
{
	GameObject* zone = Circle("zone", {0, 0}, 1.0f, true);
	GameObject* unit = Circle("unit", {0.5f, 0}, 0.5f, false);
	Step();
	Take();

	// No step runs before the check: the exit is told inside SetEnabled. The unit comes first
	// although zone is older, the reverse of the order at a step.
	unit->GetComponent<CircleCollider2D>()->SetEnabled(false);
	EXPECT_EQ(Take(), (Calls{"unit-zone", "zone-unit"})) << "the collider's own object first";
	Step();
	EXPECT_TRUE(Take().empty()) << "no second exit at the step";

	unit->GetComponent<CircleCollider2D>()->SetEnabled(true);
	Step();
	EXPECT_EQ(Take(), (Calls{"zone+unit", "unit+zone"}));
	(void)zone;
}

TEST_F(TriggerContactTest, DisableAndEnableInsideACallbackIsToldInOrderAndEntersAgainNextStep)
{
	GameObject* zone = Circle("zone", {0, 0}, 1.0f, true);
	GameObject* unit = Circle("unit", {0.5f, 0}, 0.5f, false);
	auto* collider = unit->GetComponent<CircleCollider2D>();
	// The action runs while zone is hearing the enter, before unit has been told. Disabling ends
	// the contact for zone alone. Enabling does not bring it back within the same step.
	zone->AddComponent<OnFirstEnter>()->action = [collider]
	{
		collider->SetEnabled(false);
		collider->SetEnabled(true);
	};
	Step();
	// The unit had not heard the enter yet, so it hears no exit either.
	EXPECT_EQ(Take(), (Calls{"zone+unit", "zone-unit"}));
	// The action is used up by now, so this enter reaches both sides undisturbed.
	Step();
	EXPECT_EQ(Take(), (Calls{"zone+unit", "unit+zone"}));
}

TEST_F(TriggerContactTest, ADeactivatedObjectHearsTheExitsItsDeactivationCauses)
{
	GameObject* shot = Circle("shot", {0, 0}, 0.5f, true);
	GameObject* unit = Circle("unit", {0.5f, 0}, 0.5f, false);
	Step();
	Take();

	shot->SetActive(false); // back to its pool
	EXPECT_EQ(Take(), (Calls{"shot-unit", "unit-shot"}));
	Step(2);
	EXPECT_TRUE(Take().empty());

	shot->SetActive(true); // out of the pool where it was
	Step();
	// The shot is told first again, so going through inactive and active did not cost it its place
	// as the older collider.
	EXPECT_EQ(Take(), (Calls{"shot+unit", "unit+shot"}));
	(void)unit;
}

TEST_F(TriggerContactTest, DeactivatingAParentEndsTheContactsOfColliderOnChildren)
{
	GameObject* hero = Place("hero", {0, 0});
	GameObject* pickup = Place("pickup", {0, 0});
	pickup->GetTransform()->SetParent(hero->GetTransform());
	pickup->AddComponent<TriggerLog>();
	AddCircle(pickup, 1.0f, true);
	Circle("item", {0.5f, 0}, 0.2f, true);
	Step();
	EXPECT_EQ(Take(), (Calls{"pickup+item", "item+pickup"}));
	// The hero has no collider of its own. The exits come from the child's collider, which stops
	// being active along with its parent.
	hero->SetActive(false);
	EXPECT_EQ(Take(), (Calls{"pickup-item", "item-pickup"}));
}

TEST_F(TriggerContactTest, ADestroyedObjectLeavesItsContactsAtTheEndOfTheFrame)
{
	Circle("zone", {0, 0}, 1.0f, true);
	GameObject* unit = Circle("unit", {0.5f, 0}, 0.5f, false);
	Step();
	Take();
	// Destroy takes effect at the end of the frame. The next Step still runs its physics with unit
	// in place, then removes it, which is why the exit has the switched-off order with unit first.
	GameObject::Destroy(unit);
	EXPECT_TRUE(Take().empty()) << "it works until the frame ends";
	Step();
	EXPECT_EQ(Take(), (Calls{"unit-zone", "zone-unit"}));
	Step();
	EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContactTest, CallbacksMayDisableAndDestroyCollidersStillWaitingToBeTold)
{
	GameObject* zone = Circle("zone", {0, 0}, 2.0f, true);
	Circle("a", {-1, 0}, 0.3f, false);
	GameObject* b = Circle("b", {1, 0}, 0.3f, false);
	GameObject* c = Circle("c", {0, 1}, 0.3f, false);
	// Runs when zone hears a, while the enters of b and c still wait. Disabling b drops its enter,
	// so neither side hears of b at all. Destroying c leaves it in the world until the frame ends,
	// so its enter is told and its exit follows.
	zone->AddComponent<OnFirstEnter>()->action = [b, c]
	{
		b->GetComponent<CircleCollider2D>()->SetEnabled(false);
		GameObject::Destroy(c);
	};
	Step();
	// b left the world before its enter was told; c stays until the frame ends, then leaves.
	EXPECT_EQ(Take(), (Calls{"zone+a", "a+zone", "zone+c", "c+zone", "c-zone", "zone-c"}));
	Step();
	EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContactTest, TheCollisionMatrixDecidesWhichLayersMeet)
{
	constexpr int kHero = 6, kMonster = 7, kGate = 11;
	// The mask replaces the gate's whole row: with just the hero bit set, the gate meets layer 6
	// and ignores the rest, monsters included.
	Physics2D::SetLayerCollisionMask(kGate, LayerMask::Bit(kHero));
	EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kMonster, kGate));
	EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kHero, kGate)) << "symmetric";
	Circle("gate", {0, 0}, 1.0f, true, kGate);
	GameObject* hero = Circle("hero", {0.5f, 0}, 0.3f, false, kHero);
	GameObject* monster = Circle("monster", {-0.5f, 0}, 0.3f, false, kMonster);
	Step();
	EXPECT_EQ(Take(), (Calls{"gate+hero", "hero+gate"}));

	// Nothing moves here. Swapping the layers alone ends one contact and starts the other at the
	// next step, exits first.
	monster->SetLayer(kHero);
	hero->SetLayer(kMonster);
	Step();
	EXPECT_EQ(Take(), (Calls{"gate-hero", "hero-gate", "gate+monster", "monster+gate"}));

	Physics2D::IgnoreLayerCollision(kHero, kGate);
	Step();
	EXPECT_EQ(Take(), (Calls{"gate-monster", "monster-gate"}));
}

TEST_F(TriggerContactTest, NoStepsAndNoCallbacksWhileTimeIsStopped)
{
	Circle("zone", {0, 0}, 1.0f, true);
	Circle("unit", {0.5f, 0}, 0.5f, false);
	// Frames still pass, but game time does not advance, so no physics step comes due.
	Time::SetTimeScale(0.0f);
	Step(5);
	EXPECT_TRUE(Take().empty());
	Time::SetTimeScale(1.0f);
	Step();
	EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TriggerContactTest, ANewRadiusTouchesAtTheNextStep)
{
	GameObject* hero = Circle("pickup", {0, 0}, 0.5f, true);
	Circle("item", {2, 0}, 0.2f, true);
	Step();
	// The centres are 2 apart. Radius 2 plus the item's 0.2 reaches, while the later 1 plus 0.2
	// does not.
	hero->GetComponent<CircleCollider2D>()->SetRadius(2.0f);
	EXPECT_TRUE(Take().empty());
	Step();
	EXPECT_EQ(Take(), (Calls{"pickup+item", "item+pickup"}));
	hero->GetComponent<CircleCollider2D>()->SetRadius(1.0f);
	Step();
	EXPECT_EQ(Take(), (Calls{"pickup-item", "item-pickup"}));
}

TEST_F(TriggerContactTest, ScaleGrowsTheShape)
{
	GameObject* dome = Circle("dome", {0, 0}, 0.5f, true);
	Circle("unit", {2, 0}, 0.2f, false);
	Step();
	// A scale of 4 turns the radius of 0.5 into 2, and with the unit's 0.2 that covers the
	// distance of 2.
	dome->GetTransform()->SetLocalScale({4, 4, 1});
	Step();
	EXPECT_EQ(Take(), (Calls{"dome+unit", "unit+dome"}));
}

TEST_F(TriggerContactTest, DisabledComponentsHearTriggerCallbacks)
{
	GameObject* zone = Circle("zone", {0, 0}, 1.0f, true);
	// This switches off the listening component, not the collider, so the contact still forms and
	// the callback still arrives.
	zone->GetComponent<TriggerLog>()->SetEnabled(false);
	Circle("unit", {0.5f, 0}, 0.5f, false);
	Step();
	EXPECT_EQ(Take(), (Calls{"zone+unit", "unit+zone"}));
}

TEST_F(TriggerContactTest, TurningIntoATriggerStartsTheContactAgain)
{
	Circle("zone", {0, 0}, 1.0f, true);
	GameObject* unit = Circle("unit", {0.5f, 0}, 0.5f, false);
	Step();
	Take();
	// Changing the flag ends the running contact at once, unit first, and the next step starts a
	// new one in the usual order.
	unit->GetComponent<CircleCollider2D>()->SetTrigger(true);
	EXPECT_EQ(Take(), (Calls{"unit-zone", "zone-unit"}));
	Step();
	EXPECT_EQ(Take(), (Calls{"zone+unit", "unit+zone"}));
}

TEST_F(TriggerContactTest, CollidersOnOneRigidbodyNeverTouchEachOther)
{
	GameObject* hero = Circle("hero", {0, 0}, 0.5f, false);
	auto* body = hero->AddComponent<Rigidbody2D>();
	body->SetBodyType(RigidbodyType2D::Kinematic);
	GameObject* pickup = Place("pickup", {0, 0});
	pickup->GetTransform()->SetParent(hero->GetTransform());
	pickup->AddComponent<TriggerLog>();
	// The pickup has no body of its own, so its collider belongs to the hero's. Its radius of 2
	// covers the hero's circle, yet no entry for that pair may appear.
	AddCircle(pickup, 2.0f, true);
	Circle("item", {1.5f, 0}, 0.2f, false);
	Step();
	EXPECT_EQ(Take(), (Calls{"pickup+item", "item+pickup"})) << "the hero's own body is not reported";
	EXPECT_EQ(pickup->GetComponent<Collider2D>()->GetAttachedRigidbody(), body);
}

TEST_F(TriggerContactTest, ResetLeavesNothingBehind)
{
	Physics2D::IgnoreLayerCollision(3, 4);
	Physics2D::SetGravity({0, 0});
	Physics2D::SetQueriesHitTriggers(false);
	Circle("zone", {0, 0}, 1.0f, true);
	Runtime::Instance().Reset();
	EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
	EXPECT_EQ(Physics2D::GetGravity(), Vector2(0, -9.81f));
	// This also matters to the query below: if triggers were still left out, a leftover zone would
	// go unseen and the count of 0 would prove nothing.
	EXPECT_TRUE(Physics2D::GetQueriesHitTriggers());
	std::vector<Collider2D*> found;
	EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 5.0f, {}, found), 0);
}
