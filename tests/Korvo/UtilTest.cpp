/*
 * Pins down the results of Util's static helpers: text formatting, guards and integer packing,
 * vector maths, hierarchy edits, delayed calls, prefab cloning and elapsed-time tests. Helpers
 * that need no scene run as plain tests, often from tables of input and expected value, while
 * those that need objects or frames run on the engine fixture. The clock and the resource root are
 * shared state, so a test that changes them restores them before it ends.
 */
#include <string>
#include <vector>

#include "Korvo/Util/Util.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/Time.h"

using namespace Engine;
using Korvo::Util;

namespace
{
// Compares axis by axis with a tolerance, because rotations go through sine and cosine and rarely
// land on exact values.
void ExpectNear(Vector3 actual, Vector3 expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-4f);
	EXPECT_NEAR(actual.y, expected.y, 1e-4f);
	EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
} // namespace

TEST(UtilTest, TextHelpers)
{
	// The last two digits decide before the last one does: 111 ends in 11 and takes "th", while
	// 101 ends in 01 and takes "st". The negative numbers listed take "th".
	const std::pair<int, const char*> ordinals[] = {{1, "st"},   {2, "nd"},  {3, "rd"},   {4, "th"},  {11, "th"},
	                                                {12, "th"},  {13, "th"}, {21, "st"},  {22, "nd"}, {23, "rd"},
	                                                {111, "th"}, {-1, "th"}, {-11, "th"}, {101, "st"}};
	for (const auto& [number, suffix] : ordinals)
		EXPECT_EQ(Util::OrdinalSuffixOf(number), suffix) << number;
	// At most two decimals are kept and trailing zeros are dropped. Halves round away from zero,
	// even for 1.005, whose nearest double lies slightly below it. Rounding can carry into a new
	// group (999.995 gives 1,000), and a negative number that rounds to zero loses its sign.
	const std::pair<double, const char*> numbers[] = {{1234567.891, "1,234,567.89"},
	                                                  {0, "0"},
	                                                  {1000, "1,000"},
	                                                  {0.125, "0.13"},
	                                                  {1.005, "1.01"},
	                                                  {999.995, "1,000"},
	                                                  {-1234.5, "-1,234.5"},
	                                                  {0.001, "0"},
	                                                  {-0.001, "0"},
	                                                  {12.1, "12.1"},
	                                                  {100, "100"},
	                                                  {1e20, "100,000,000,000,000,000,000"}};
	for (const auto& [number, text] : numbers)
		EXPECT_EQ(Util::GetCommaThreeDigits(number), text) << number;
	EXPECT_EQ(Util::GetString({"a", "b", "c"}), "abc");
	// The text is lost at the next call, so a caller has to finish with it before asking for the
	// builder again.
	Util::GetStringBuilder() += "x";
	EXPECT_EQ(Util::GetStringBuilder(), "") << "emptied on every call";
}

TEST(UtilTest, GuardsAndNumbers)
{
	const std::vector<int> eight(8);
	// With two numbers the tested index is (first + 1) * second: (1 + 1) * 3 = 6 lies within eight
	// items, and (2 + 1) * 3 = 9 does not.
	EXPECT_FALSE(Util::OutOfRange(1, 3, eight)) << "tests index 6";
	EXPECT_TRUE(Util::OutOfRange(2, 3, eight)) << "tests index 9";
	// The cast selects the pointer overload; a null list has no valid index, not even 0.
	EXPECT_TRUE(Util::OutOfRange(0, static_cast<const std::vector<int>*>(nullptr)));
	EXPECT_TRUE(Util::OutOfRange(8, eight));
	EXPECT_TRUE(Util::OutOfRange(-1, eight));
	EXPECT_FALSE(Util::OutOfRange(7, eight));
	EXPECT_TRUE(Util::IsLast(7, eight));
	EXPECT_TRUE(Util::IsNullOrEmpty(std::vector<int>()));
	EXPECT_EQ(Util::DivideByZero(7, 0), 0);
	// Integer division still cuts off the fraction, so 3.5 becomes 3.
	EXPECT_EQ(Util::DivideByZero(7, 2), 3);
	EXPECT_EQ(Util::DivideByZero(1.0f, 0.0f), 0.0f);

	// The integer form cuts toward zero, so -7 becomes -6, while the float form rounds down, so -7
	// becomes -9. A step of 0 returns the value unchanged.
	EXPECT_EQ(Util::Snap(7, 3), 6);
	EXPECT_EQ(Util::Snap(-7, 3), -6);
	EXPECT_EQ(Util::Snap(-7.0f, 3.0f), -9.0f);
	EXPECT_EQ(Util::Snap(5, 0), 5);
	const struct
	{
		// Results are cut to whole numbers and held within 0 to 100, and a maximum of 0 gives 0.
		// The rows 57 and 29 guard against rounding loss: in double arithmetic 0.29 * 100 falls
		// just under 29 and would be cut to 28.
		float current, max;
		int percent;
	} percentages[] = {{150, 100, 100}, {-5, 100, 0}, {1, 3, 33}, {57, 100, 57}, {29, 100, 29}, {5, 0, 0}, {0, 0, 0}};
	for (const auto& p : percentages)
		EXPECT_EQ(Util::Percentage(p.current, p.max), p.percent) << p.current << "/" << p.max;
	// Without the clamp a maximum of 0 is reported as the smallest int, so callers must be ready
	// for that value.
	EXPECT_EQ(Util::PercentageUnclamped(5, 0), std::numeric_limits<int>::min());
	EXPECT_EQ(Util::PercentageUnclamped(150, 100), 150);

	// The result is an index, not a value. Both 3 and 7 lie 2 away from 5, and the earlier one
	// wins.
	EXPECT_EQ(Util::NearOf(5, {1, 9, 3, 7}), 2);
	EXPECT_EQ(Util::NearOf(5, {}), -1);
	// The left number fills the upper 16 bits and the right one the lower 16: 1 * 65536 + 2 =
	// 65538. Setting one half keeps the other, as in 5 * 65536 + 2 = 327682.
	EXPECT_EQ(Util::GetParam(1, 2), 65538);
	EXPECT_EQ(Util::GetLParam(65538), 1);
	EXPECT_EQ(Util::GetRParam(65538), 2);
	EXPECT_EQ(Util::SetLParam(65538, 5), 327682);
	EXPECT_EQ(Util::SetRParam(65538, 7), 65543);
	EXPECT_EQ(Util::GetLParam(-65536), -1);
	// The right half has to be masked to 16 bits when packed, or the sign bits of -1 would
	// overwrite the left half.
	EXPECT_EQ(Util::GetLParam(Util::GetParam(1, -1)), 1) << "a negative right half stays in its half";
	EXPECT_TRUE(Util::HasLayer(1 << 6, 6));
	// Layer numbers wrap at 32, so 38 tests the same bit as 6.
	EXPECT_TRUE(Util::HasLayer(1 << 6, 38));
	// Every bit of the second argument must be present; 0b1010 shares one bit with 0b0110 and
	// still fails.
	EXPECT_TRUE(Util::HasBitExact(0b1110, 0b0110));
	EXPECT_FALSE(Util::HasBitExact(0b1010, 0b0110));
	EXPECT_EQ(Util::SubBit(0b1110, 0b0100), 0b1010);
}

TEST(UtilTest, VectorsAndAngles)
{
	const Vector3 up{0, 1, 0};
	// Directions centres the fan on the given vector, with turns of -30, 0 and 30 degrees.
	// Directions360 ends on it instead, starting at -60.
	const auto fan = Util::Directions(up, 3, 30);
	ASSERT_EQ(fan.size(), 3u);
	ExpectNear(fan[0], Util::RotateZ(up, -30));
	ExpectNear(fan[1], up);
	ExpectNear(fan[2], Util::RotateZ(up, 30));
	const auto trailing = Util::Directions360(up, 3, 30);
	ExpectNear(trailing[0], Util::RotateZ(up, -60));
	ExpectNear(trailing[2], up);
	ExpectNear(Util::RotateZ({1, 0, 0}, 90), {0, 1, 0});

	// The angle runs counterclockwise from the first vector, so a quarter turn clockwise reads
	// 270. A zero vector has no direction and gives 0.
	EXPECT_NEAR(Util::Vector3AngleWith360({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-3f);
	EXPECT_NEAR(Util::Vector3AngleWith360({1, 0, 0}, {0, -1, 0}), 270.0f, 1e-3f);
	EXPECT_EQ(Util::Vector3AngleWith360({0, 0, 0}, {1, 0, 0}), 0.0f);
	// Ten degrees clockwise reads as 350 on the full circle, so comparing that angle with 90 alone
	// would miss it. Exactly 90 still counts as front.
	EXPECT_TRUE(Util::IsFront({1, 0, 0}, Util::RotateZ({1, 0, 0}, -10))) << "ten degrees clockwise is in front";
	EXPECT_TRUE(Util::IsFront({1, 0, 0}, {0, 1, 0}));
	EXPECT_FALSE(Util::IsFront({1, 0, 0}, {-1, 0.1f, 0}));

	// The result equals the push along the normal, -2 * (-1) * (0, 1) = (0, 2), and not the
	// mirrored vector (1, 1).
	EXPECT_EQ(Util::Deflect(Vector2{1, -1}, Vector2{0, 1}, 1.0f), (Vector2{0, 2}));
	// The middle argument is the control point: 0.5 * (1, 2) + 0.25 * (2, 0) = (1, 1).
	EXPECT_EQ(Util::GetBezier(Vector2{0, 0}, Vector2{1, 2}, Vector2{2, 0}, 0.5f), (Vector2{1, 1}));
	EXPECT_EQ(Util::Direction(Vector2{1, 1}, Vector2{1, 1}), Vector2::Zero());
	// The flag chooses the sign of x instead of toggling it: false turns -2 into 2.
	EXPECT_EQ(Util::FlipX({2, 3, 1}, true), (Vector3{-2, 3, 1}));
	EXPECT_EQ(Util::FlipX({-2, 3, 1}, false), (Vector3{2, 3, 1}));
}

namespace
{
// Carries no data; the tests need only a component type that they can add and look for.
class Marker : public Component
{
};

class UtilSceneTest : public EngineTest
{
};
} // namespace

TEST_F(UtilSceneTest, HierarchyHelpers)
{
	GameObject* root = GameObject::Create("Root");
	GameObject* child = GameObject::Create("Child", root->GetTransform());
	GameObject* obj = GameObject::Create("Obj", child->GetTransform());
	// A second "Obj" one level higher, so the search order decides which of the two is found.
	GameObject* later = GameObject::Create("Obj", root->GetTransform());
	EXPECT_EQ(Util::GetPathFromGameObject(obj), "/Root/Child/Obj");
	EXPECT_EQ(Util::FindChild(root->GetTransform(), "Obj"), obj->GetTransform())
	    << "a grandchild comes before a later sibling of its parent";
	EXPECT_EQ(Util::GetGameObjectFromPath("/Root/Child/Obj"), obj);
	// Without a leading slash the path may start at an object below the root; with one, its first
	// name must be a root.
	EXPECT_EQ(Util::GetGameObjectFromPath("Child/Obj"), obj);
	EXPECT_EQ(Util::GetGameObjectFromPath("/Child/Obj"), nullptr) << "Child is not a root";
	EXPECT_TRUE(Util::IsDirectLine(obj->GetTransform(), root->GetTransform()));
	EXPECT_FALSE(Util::IsDirectLine(later->GetTransform(), child->GetTransform()));

	Util::SetLayer(root, 7);
	EXPECT_EQ(obj->GetLayer(), 7);
	// Checked through the grandchild's own flag, since merely being under an inactive parent would
	// not clear it.
	Util::SetActiveRecursively(root, false);
	EXPECT_FALSE(obj->IsActiveSelf());
	Util::SetActive(static_cast<GameObject*>(nullptr), true);

	GameObject* clone = GameObject::Create("Coin(Clone)(Clone)");
	clone->GetTransform()->SetLocalPosition({3, 4, 0});
	clone->GetTransform()->SetLocalScale({2, 2, 2});
	GameObject* holder = GameObject::Create("Holder");
	holder->GetTransform()->SetPosition({10, 0, 0});
	// Drops both "(Clone)" suffixes, reparents and resets the scale. As the local position is
	// kept, the world position moves to (13, 4, 0).
	Util::SetInstancingObject(clone, holder->GetTransform());
	EXPECT_EQ(clone->GetName(), "Coin");
	EXPECT_EQ(clone->GetTransform()->GetLocalPosition(), (Vector3{3, 4, 0})) << "local values kept";
	EXPECT_EQ(clone->GetTransform()->GetLocalScale(), Vector3::One());

	GameObject* placed = GameObject::Create("Placed");
	// The local form places the object relative to the holder, 10 + 1 = 11. The other form sets
	// the world position to 1, which is 1 - 10 = -9 in the holder's space.
	Util::TransformIdentityLocal(holder->GetTransform(), placed->GetTransform(), {1, 0, 0});
	EXPECT_EQ(placed->GetTransform()->GetPosition(), (Vector3{11, 0, 0}));
	Util::TransformIdentity(holder->GetTransform(), placed->GetTransform(), {1, 0, 0});
	EXPECT_EQ(placed->GetTransform()->GetLocalPosition(), (Vector3{-9, 0, 0}));

	std::vector<Marker*> markers;
	// Measured from the root at the origin, -2 and 2 are equally near, and 9 is the farthest.
	for (float x : {5.0f, -2.0f, 2.0f, 9.0f})
	{
		GameObject* at = GameObject::Create("m");
		at->GetTransform()->SetPosition({x, 0, 0});
		markers.push_back(at->AddComponent<Marker>());
	}
	EXPECT_EQ(Util::GetNear(root->GetTransform(), markers), markers[1]) << "the first of a tie";
	EXPECT_EQ(Util::GetFar(root->GetTransform(), markers), markers[3]);
	EXPECT_EQ(Util::GetNear(root->GetTransform(), std::vector<Marker*>()), nullptr);
}

TEST_F(UtilSceneTest, DelayedCallsRunOnGameTimeAndEndWithTheirObject)
{
	int calls = 0;
	Util::WaitSecond([&calls] { ++calls; }, 0.5f);
	// The 29 frames before the pause and the 2 after it cover the half second; the 60 paused
	// frames add nothing.
	Frames(29);
	EXPECT_EQ(calls, 0);
	Time::SetTimeScale(0.0f);
	Frames(60);
	EXPECT_EQ(calls, 0) << "stands still while the time scale is 0";
	Time::SetTimeScale(1.0f);
	Frames(2);
	EXPECT_EQ(calls, 1);
	Frames(60);
	EXPECT_EQ(calls, 1);

	GameObject* bound = GameObject::Create("bound");
	Util::WaitSecond([&calls] { ++calls; }, 0.1f, bound);
	// Switching the object off cancels the call for good, so activating it again later does not
	// revive it.
	bound->SetActive(false);
	Frames(20);
	bound->SetActive(true);
	Frames(20);
	EXPECT_EQ(calls, 1) << "ended once its object was inactive";

	// The Ref turns false once its object is destroyed, so the test can ask without touching a
	// dead pointer.
	Ref<GameObject> doomed(GameObject::Create("doomed"));
	Util::Destroy(doomed.Get(), 0.2f);
	Frames(5);
	EXPECT_TRUE(doomed);
	Frames(10);
	EXPECT_FALSE(doomed);
}

TEST_F(UtilSceneTest, TemplatesLoadAndCloneAtTheOrigin)
{
	TempFolder folder;
	Resources::SetRoot(folder.Path());
	// The prefab names its component by this string, so the type must be registered before the
	// prefab is instantiated.
	TypeRegistry::Instance().Register<Marker>("KorvoTest.Marker");
	folder.Write(
	    "Prefab/Coin.json",
	    R"({"name": "Coin", "transform": {"position": [5, 5]}, "components": [{"type": "KorvoTest.Marker"}]})");
	folder.Write("Prefab/Empty.json", R"({"name": "Empty"})");

	GameObject* coin = Util::LoadInstantiate("Prefab/Coin");
	ASSERT_NE(coin, nullptr);
	EXPECT_EQ(coin->GetName(), "Coin(Clone)");
	// The template's own position of (5, 5) is overridden unless the caller passes one, as the
	// Clone below does.
	EXPECT_EQ(coin->GetTransform()->GetPosition(), Vector3::Zero());
	EXPECT_NE(Util::LoadInstantiate<Marker>("Prefab/Coin"), nullptr);
	GameObject* placed = Util::Clone(Util::LoadPrefab("Prefab/Coin"), {1, 2, 0}, Quaternion::Identity());
	EXPECT_EQ(placed->GetTransform()->GetPosition(), (Vector3{1, 2, 0}));

	LogCapture log;
	EXPECT_EQ(Util::LoadInstantiate<Marker>("Prefab/Empty"), nullptr);
	EXPECT_TRUE(log.Contains("'Prefab/Empty' has no Marker"));
	EXPECT_EQ(Util::LoadInstantiate(""), nullptr);
	EXPECT_EQ(Util::LoadInstantiate("Prefab/None"), nullptr);
	EXPECT_EQ(Util::Clone(nullptr), nullptr);
	// Gives the rejected clone's destruction a frame to take effect before the lookup.
	Frames(1);
	EXPECT_EQ(GameObject::Find("Empty(Clone)"), nullptr) << "a clone without the component is destroyed";
	Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
}

// Cooldowns and damage ticks rely on the time test being strict and the frame test inclusive.
TEST(UtilTest, TimeTestsAreStrictAndFrameTestsInclusive)
{
	Time::Reset();
	// A step of 0.25 is exact in binary, so eight of them add up to exactly 2.0 and the boundary
	// itself can be tested.
	Time::BeginFrame(0.25);
	const double start = Time::GameTime();
	const double unscaledStart = Time::UnscaledTime();
	const int64_t startFrame = Time::FrameCount();
	for (int frame = 0; frame < 8; ++frame)
		Time::BeginFrame(0.25);
	ASSERT_DOUBLE_EQ(Time::GameTime() - start, 2.0);
	EXPECT_FALSE(Util::IsPassTime(start, 2.0)) << "exactly the duration has not passed yet";
	EXPECT_TRUE(Util::IsPassTime(start, 1.75));
	EXPECT_FALSE(Util::IsPassUnscaledTime(unscaledStart, 2.0));
	EXPECT_TRUE(Util::IsPassFrame(startFrame, 8)) << "exactly the frame count has passed";
	EXPECT_FALSE(Util::IsPassFrame(startFrame, 9));

	// While the game is paused its clock stands and the unscaled one goes on.
	Time::SetTimeScale(0.0f);
	// Only the unscaled clock advances, to 2.25, which is past 2.0, while game time stays at
	// exactly 2.0.
	Time::BeginFrame(0.25);
	EXPECT_FALSE(Util::IsPassTime(start, 2.0));
	EXPECT_TRUE(Util::IsPassUnscaledTime(unscaledStart, 2.0));
	Time::SetTimeScale(1.0f);
	Time::BeginFrame(0.25);
	EXPECT_TRUE(Util::IsPassTime(start, 2.0));
	Time::Reset();
}
