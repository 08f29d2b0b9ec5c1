// Cost of the 2D physics world at the scale of a busy room: units with solid bodies moved by
// their transforms, many moving trigger colliders (projectiles), walls, and the queries the
// projectiles make each step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

using namespace Engine;

namespace
{
// Fills a walled room with moving circles and times either whole physics steps or queries against
// it. Room's constructor resets the runtime, sets which layers ignore each other, spawns
// everything and takes a first step; its destructor resets the runtime again, so two Rooms must
// not be alive at once. BM_PhysicsStep alternates Move and Step, while the query benchmarks leave
// the world as that first step left it.
constexpr int kUnitLayer = 7;
constexpr int kShotLayer = 9;
constexpr int kWallLayer = 8;
constexpr float kHalfRoom = 20.0f;

// Counts trigger callbacks of all its instances in one shared number. An overlap that begins and
// ends adds two.
class ContactCounter : public Component
{
public:
	static inline int64_t s_count = 0;
	void OnTriggerEnter2D(Collider2D*) override { ++s_count; }
	void OnTriggerExit2D(Collider2D*) override { ++s_count; }

protected:
	bool WantsUpdates() const override { return false; }
};

// The position is kept here and written to the transform, never read back. The transform belongs
// to its object and is gone once the runtime is reset.
struct Mover
{
	Transform* transform;
	Vector2 position;
	Vector2 velocity;
};

/// A room of walls, `units` solid circles and `shots` trigger circles, all moving.
class Room
{
public:
	Room(int units, int shots)
	{
		Log::SetConsoleEnabled(false);
		Runtime::Instance().Reset();
		// With shots ignoring each other and the walls, shots meeting units are the only contacts
		// that get counted.
		Physics2D::IgnoreLayerCollision(kShotLayer, kShotLayer);
		Physics2D::IgnoreLayerCollision(kShotLayer, kWallLayer);
		std::mt19937 random(7);
		std::uniform_real_distribution<float> coordinate(-kHalfRoom + 1, kHalfRoom - 1);
		std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
		for (int side = 0; side < 4; ++side)
		{
			GameObject* wall = GameObject::Create("wall");
			wall->SetLayer(kWallLayer);
			const bool vertical = side < 2;
			// Sides 0 and 1 stand at x -20 and 20, sides 2 and 3 at y -20 and 20.
			const float at = side % 2 ? kHalfRoom : -kHalfRoom;
			wall->GetTransform()->SetPosition(vertical ? Vector2(at, 0) : Vector2(0, at));
			wall->AddComponent<BoxCollider2D>()->SetSize(vertical ? Vector2(1, 2 * kHalfRoom)
			                                                      : Vector2(2 * kHalfRoom, 1));
		}
		// Units are spawned before shots, so the same seed gives them the same places and headings
		// however many shots follow.
		Spawn(units, kUnitLayer, 0.4f, false, 2.0f, random, coordinate, angle);
		Spawn(shots, kShotLayer, 0.15f, true, 10.0f, random, coordinate, angle);
		Step();
	}
	~Room() { Runtime::Instance().Reset(); }

	void Move()
	{
		const float dt = 0.02f;
		for (Mover& mover : m_movers)
		{
			mover.position += mover.velocity * dt;
			// The position is not clamped: a circle may pass 19 by up to one step (0.2 for a shot,
			// 0.04 for a unit), and the reversed velocity brings it back inside on the next.
			if (std::fabs(mover.position.x) > kHalfRoom - 1)
				mover.velocity.x = -mover.velocity.x;
			if (std::fabs(mover.position.y) > kHalfRoom - 1)
				mover.velocity.y = -mover.velocity.y;
			mover.transform->SetPosition(mover.position);
		}
	}
	static void Step() { PhysicsWorld2D::Instance().FixedStep(); }

private:
	template <typename Random, typename Coordinate, typename Angle>
	void Spawn(int count, int layer, float radius, bool trigger, float speed, Random& random, Coordinate& coordinate,
	           Angle& angle)
	{
		for (int i = 0; i < count; ++i)
		{
			GameObject* object = GameObject::Create("mover");
			object->SetLayer(layer);
			const Vector2 position{coordinate(random), coordinate(random)};
			object->GetTransform()->SetPosition(position);
			auto* circle = object->AddComponent<CircleCollider2D>();
			circle->SetRadius(radius);
			circle->SetTrigger(trigger);
			if (trigger)
				object->AddComponent<ContactCounter>();
			// The angle is drawn in radians, and 57.3 turns it into the degrees that Rotated
			// takes.
			m_movers.push_back(
			    {object->GetTransform(), position, Vector2::Right().Rotated(angle(random) * 57.3f) * speed});
		}
	}
	std::vector<Mover> m_movers;
};

void BM_PhysicsStep(benchmark::State& state)
{
	Room room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
	// The count is static and outlives a Room, so it is cleared here, after the constructor's
	// first step, to leave out earlier runs and the contacts of setup.
	ContactCounter::s_count = 0;
	for (auto _ : state)
	{
		room.Move();
		Room::Step();
	}
	state.counters["callbacks/step"] =
	    benchmark::Counter(static_cast<double>(ContactCounter::s_count) / static_cast<double>(state.iterations()));
	state.counters["steps/s"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The second and third cases take away the shots or the units, to show what each costs alone;
// neither has any callbacks to count.
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"units", "triggers"})
    ->Args({300, 2000})
    ->Args({300, 0})
    ->Args({0, 2000})
    ->Unit(benchmark::kMillisecond);

void BM_WallRayCasts(benchmark::State& state)
{
	Room room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
	std::mt19937 random(3);
	// Rays start up to 19.5, the inner face of the walls, and are 0.5 long, so only those starting
	// near a wall can hit. From x 19.2 a ray to the right reaches 19.7 and hits; from 18.9 it ends
	// at 19.4.
	std::uniform_real_distribution<float> coordinate(-kHalfRoom + 0.5f, kHalfRoom - 0.5f);
	std::uniform_real_distribution<float> angle(0.0f, 360.0f);
	const uint32_t walls = LayerMask::Bit(kWallLayer);
	int64_t hits = 0;
	for (auto _ : state)
	{
		// A projectile's look ahead: a short ray against the walls.
		const RaycastHit2D hit = Physics2D::Raycast({coordinate(random), coordinate(random)},
		                                            Vector2::Right().Rotated(angle(random)), 0.5f, walls);
		hits += hit ? 1 : 0;
		benchmark::DoNotOptimize(hit);
	}
	state.SetItemsProcessed(state.iterations());
	state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WallRayCasts)->ArgNames({"units", "triggers"})->Args({300, 2000})->Args({0, 0});

void BM_OverlapCircle(benchmark::State& state)
{
	Room room(300, 2000);
	ContactFilter2D units;
	units.useTriggers = false;
	// A circle of radius 10 wholly inside the 38 by 38 spawn area covers about 22% of it, so
	// roughly 65 of the 300 units are found.
	units.SetLayerMask(LayerMask::Bit(kUnitLayer));
	std::vector<Collider2D*> found;
	std::mt19937 random(5);
	std::uniform_real_distribution<float> coordinate(-kHalfRoom + 1, kHalfRoom - 1);
	for (auto _ : state)
		benchmark::DoNotOptimize(
		    Physics2D::OverlapCircle({coordinate(random), coordinate(random)}, 10.0f, units, found));
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapCircle);
} // namespace

BENCHMARK_MAIN();
