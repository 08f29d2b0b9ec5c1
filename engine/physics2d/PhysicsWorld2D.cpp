#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/box2d.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Engine
{

namespace
{
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot give a box without area a mass.
constexpr float kMinHalfExtent = 0.0005f;
constexpr float kPoseTolerance = 1e-5f;
constexpr float kMaxRayLength = 1e6f;
// Up to this many colliders on a ray's layers are tested one by one rather than through the tree.
constexpr size_t kDirectRayLimit = 64;
constexpr float kFriction = 0.4f;
constexpr Vector2 kDefaultGravity{0.0f, -9.81f};

b2Vec2 ToB2(Vector2 v)
{
	return {v.x, v.y};
}

Vector2 FromB2(b2Vec2 v)
{
	return {v.x, v.y};
}

Collider2D* ColliderOf(b2Fixture* fixture)
{
	return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

float AngleOf(const Transform& transform)
{
	const Vector3 right = transform.GetRotation() * Vector3::Right();
	return std::atan2(right.y, right.x);
}

bool IsFinite(Vector2 v)
{
	return std::isfinite(v.x) && std::isfinite(v.y);
}

b2BodyType BodyTypeOf(RigidbodyType2D type)
{
	switch (type)
	{
	case RigidbodyType2D::Kinematic:
		return b2_kinematicBody;
	case RigidbodyType2D::Static:
		return b2_staticBody;
	case RigidbodyType2D::Dynamic:
		break;
	}
	return b2_dynamicBody;
}

void WriteShape(b2Shape& target, const ColliderShape2D& shape)
{
	if (shape.kind == ColliderShape2D::Kind::Circle)
	{
		auto& circle = static_cast<b2CircleShape&>(target);
		circle.m_p = ToB2(shape.center);
		circle.m_radius = shape.radius;
		return;
	}
	static_cast<b2PolygonShape&>(target).SetAsBox(std::max(shape.halfExtents.x, kMinHalfExtent),
	                                              std::max(shape.halfExtents.y, kMinHalfExtent), ToB2(shape.center),
	                                              shape.angle);
}

void WarnInvalid(bool& warned, const Component& component, const char* what)
{
	if (warned)
		return;
	warned = true;
	Log::Error(std::string(what) + " of '" + component.GetName() +
	           "' has a position, angle or scale that is not a number");
}
} // namespace

/// Queues trigger contacts that begin or end during a step. Contacts that Box2D ends outside a
/// step belong to a collider leaving the world, which tells its contacts itself.
class PhysicsWorld2D::Listener final : public b2ContactListener
{
public:
	explicit Listener(PhysicsWorld2D& world) : m_world(world) {}
	void BeginContact(b2Contact* contact) override { Report(contact, true); }
	void EndContact(b2Contact* contact) override { Report(contact, false); }

private:
	void Report(b2Contact* contact, bool begin)
	{
		if (!m_world.m_inStep || (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()))
			return;
		Collider2D& a = *ColliderOf(contact->GetFixtureA());
		Collider2D& b = *ColliderOf(contact->GetFixtureB());
		if (begin)
			m_world.m_contacts.QueueBegin(a, b);
		else
			m_world.m_contacts.QueueEnd(a, b);
	}
	PhysicsWorld2D& m_world;
};

/// The collision matrix, and no contacts between colliders on the same rigidbody or object.
class PhysicsWorld2D::Filter final : public b2ContactFilter
{
public:
	explicit Filter(const PhysicsWorld2D& world) : m_world(world) {}
	bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override
	{
		const Collider2D& a = *ColliderOf(fixtureA);
		const Collider2D& b = *ColliderOf(fixtureB);
		return a.AttachmentKey() != b.AttachmentKey() && m_world.LayersCollide(a.m_appliedLayer, b.m_appliedLayer);
	}

private:
	const PhysicsWorld2D& m_world;
};

PhysicsWorld2D& PhysicsWorld2D::Instance()
{
	// Never destroyed: components may leave the world during static destruction.
	static PhysicsWorld2D* world = []
	{
		auto* created = new PhysicsWorld2D();
		Application::Instance().AddSystem(created);
		Runtime::Instance().AddResetHook([created] { created->Reset(); });
		return created;
	}();
	return *world;
}

PhysicsWorld2D::PhysicsWorld2D()
    : m_world(std::make_unique<b2World>(ToB2(kDefaultGravity))), m_listener(std::make_unique<Listener>(*this)),
      m_filter(std::make_unique<Filter>(*this)), m_gravity(kDefaultGravity)
{
	m_world->SetContactListener(m_listener.get());
	m_world->SetContactFilter(m_filter.get());
	// Bodies are moved by teleporting, which does not wake a sleeping one.
	m_world->SetAllowSleeping(false);
	m_collisionMasks.fill(LayerMask::kEverything);
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

template <typename T> void PhysicsWorld2D::ForgetPending(std::vector<T*>& pending, T& item)
{
	// Nulled rather than erased: a flush may be walking the list.
	std::replace(pending.begin(), pending.end(), &item, static_cast<T*>(nullptr));
	item.m_pending = false;
}

void PhysicsWorld2D::Add(Collider2D& collider)
{
	if (collider.m_slot >= 0 || collider.m_pending)
		return;
	collider.m_pending = true;
	m_pendingColliders.push_back(&collider);
}

void PhysicsWorld2D::Remove(Collider2D& collider)
{
	if (collider.m_pending)
		ForgetPending(m_pendingColliders, collider);
	if (collider.m_slot < 0)
		return;
	// Out of the world first: a callback may enable it again.
	DestroyFixture(collider);
	m_contacts.EndAll(collider);
}

void PhysicsWorld2D::Rebuild(Collider2D& collider)
{
	Remove(collider);
	if (collider.IsActiveAndEnabled())
		Add(collider);
}

void PhysicsWorld2D::Refresh(Collider2D& collider)
{
	if (collider.m_slot >= 0)
		SyncCollider(collider);
}

void PhysicsWorld2D::Add(Rigidbody2D& body)
{
	if (body.m_slot >= 0 || body.m_pending)
		return;
	body.m_pending = true;
	m_pendingBodies.push_back(&body);
}

void PhysicsWorld2D::Remove(Rigidbody2D& body)
{
	if (body.m_pending)
		ForgetPending(m_pendingBodies, body);
	if (body.m_slot < 0)
		return;
	// Its colliders leave with it and come back on their own bodies or a parent's rigidbody.
	std::vector<Ref<Collider2D>> riders;
	for (Collider2D* collider : m_colliders)
		if (collider->m_attachedBody == &body)
			riders.emplace_back(collider);
	for (const Ref<Collider2D>& rider : riders)
		DestroyFixture(*rider);
	m_world->DestroyBody(body.m_body);
	body.m_body = nullptr;
	m_bodies.back()->m_slot = body.m_slot;
	m_bodies[body.m_slot] = m_bodies.back();
	m_bodies.pop_back();
	body.m_slot = -1;
	for (const Ref<Collider2D>& rider : riders)
	{
		if (!rider)
			continue;
		m_contacts.EndAll(*rider);
		if (rider && rider->IsActiveAndEnabled())
			Add(*rider);
	}
}

void PhysicsWorld2D::SetGravity(Vector2 gravity)
{
	m_gravity = gravity;
	m_world->SetGravity(ToB2(gravity));
}

uint32_t PhysicsWorld2D::GetCollisionMask(int layer) const
{
	return layer >= 0 && layer < LayerMask::kLayerCount ? m_collisionMasks[layer] : 0u;
}

bool PhysicsWorld2D::LayersCollide(int a, int b) const
{
	return (GetCollisionMask(a) & LayerMask::Bit(b)) != 0;
}

void PhysicsWorld2D::SetLayersCollide(int a, int b, bool collide)
{
	if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount)
	{
		Log::Error("collision layers " + std::to_string(a) + " and " + std::to_string(b) + ": layers are 0 to 31");
		return;
	}
	if (LayersCollide(a, b) == collide)
		return;
	m_collisionMasks[a] ^= LayerMask::Bit(b);
	if (a != b)
		m_collisionMasks[b] ^= LayerMask::Bit(a);
	m_refilterAll = true;
}

void PhysicsWorld2D::SetCollisionMask(int layer, uint32_t mask)
{
	if (layer < 0 || layer >= LayerMask::kLayerCount)
		return SetLayersCollide(layer, 0, true); // logs the bad layer once
	for (int other = 0; other < LayerMask::kLayerCount; ++other)
		SetLayersCollide(layer, other, (mask & LayerMask::Bit(other)) != 0);
}

void PhysicsWorld2D::Flush()
{
	// A flush reached again from a callback it caused leaves the rest to the outer one.
	if (m_flushing)
		return;
	m_flushing = true;
	for (size_t i = 0; i < m_pendingBodies.size(); ++i)
		if (Rigidbody2D* body = std::exchange(m_pendingBodies[i], nullptr))
		{
			body->m_pending = false;
			CreateBody(*body);
		}
	m_pendingBodies.clear();
	for (size_t i = 0; i < m_pendingColliders.size(); ++i)
		if (Collider2D* collider = std::exchange(m_pendingColliders[i], nullptr))
		{
			collider->m_pending = false;
			CreateFixture(*collider);
		}
	m_pendingColliders.clear();
	m_flushing = false;
}

void PhysicsWorld2D::CreateBody(Rigidbody2D& body)
{
	const Transform& transform = *body.GetTransform();
	const Vector2 position = transform.GetPosition().XY();
	const float angle = AngleOf(transform);
	if (!IsFinite(position) || !std::isfinite(angle))
	{
		WarnInvalid(body.m_warnedInvalid, body, "rigidbody");
		return;
	}
	b2BodyDef def;
	def.type = BodyTypeOf(body.m_type);
	def.position = ToB2(position);
	def.angle = angle;
	def.linearVelocity = ToB2(body.m_velocity);
	def.angularVelocity = body.m_angularVelocity;
	def.gravityScale = body.m_gravityScale;
	def.fixedRotation = body.m_freezeRotation;
	body.m_body = m_world->CreateBody(&def);
	body.m_writtenPosition = position;
	body.m_writtenAngle = angle;
	body.m_slot = static_cast<int>(m_bodies.size());
	m_bodies.push_back(&body);
	ReattachColliders(body);
}

void PhysicsWorld2D::ReattachColliders(Rigidbody2D& body)
{
	std::vector<Collider2D*> colliders;
	body.GetGameObject()->GetComponentsInChildren(colliders);
	std::vector<Ref<Collider2D>> moving;
	for (Collider2D* collider : colliders)
		if (collider->m_slot >= 0 && collider->GetAttachedRigidbody() != collider->m_attachedBody)
			moving.emplace_back(collider);
	for (const Ref<Collider2D>& collider : moving)
		if (collider)
			Rebuild(*collider);
}

void PhysicsWorld2D::CreateFixture(Collider2D& collider)
{
	const ColliderShape2D world = collider.GetWorldShape();
	if (!world.IsFinite())
	{
		WarnInvalid(collider.m_warnedInvalid, collider, "collider");
		return;
	}
	Rigidbody2D* rigidbody = collider.GetAttachedRigidbody();
	if (rigidbody && !rigidbody->m_body)
		rigidbody = nullptr;
	const bool ownBody = collider.m_isTrigger || !rigidbody;
	b2Body* body = nullptr;
	ColliderShape2D local;
	if (ownBody)
	{
		b2BodyDef def;
		def.type = collider.m_isTrigger ? b2_dynamicBody : b2_kinematicBody;
		def.position = ToB2(world.center);
		def.angle = world.angle;
		def.gravityScale = 0.0f;
		def.fixedRotation = true;
		body = m_world->CreateBody(&def);
		local = world.InFrame(world.center, world.angle);
		collider.m_appliedShape = world;
	}
	else
	{
		body = rigidbody->m_body;
		local = world.InFrame(FromB2(body->GetPosition()), body->GetAngle());
		collider.m_appliedShape = local;
	}
	b2CircleShape circle;
	b2PolygonShape polygon;
	b2Shape& shape = world.kind == ColliderShape2D::Kind::Circle ? static_cast<b2Shape&>(circle) : polygon;
	WriteShape(shape, local);
	b2FixtureDef def;
	def.shape = &shape;
	def.isSensor = collider.m_isTrigger;
	def.density = !ownBody && rigidbody->m_type == RigidbodyType2D::Dynamic ? 1.0f : 0.0f;
	def.friction = kFriction;
	def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
	collider.m_attachedBody = rigidbody;
	collider.m_appliedLayer = collider.GetGameObject()->GetLayer();
	collider.m_body = body;
	collider.m_fixture = body->CreateFixture(&def);
	collider.m_serial = m_nextSerial++;
	collider.m_slot = static_cast<int>(m_colliders.size());
	m_colliders.push_back(&collider);
	m_layers.Invalidate();
}

void PhysicsWorld2D::DestroyFixture(Collider2D& collider)
{
	if (collider.m_fixture->IsSensor() || !collider.m_attachedBody)
		m_world->DestroyBody(collider.m_body);
	else
		collider.m_body->DestroyFixture(collider.m_fixture);
	collider.m_body = nullptr;
	collider.m_fixture = nullptr;
	collider.m_attachedBody = nullptr;
	m_colliders.back()->m_slot = collider.m_slot;
	m_colliders[collider.m_slot] = m_colliders.back();
	m_colliders.pop_back();
	collider.m_slot = -1;
	m_layers.Invalidate();
}

void PhysicsWorld2D::SyncBody(Rigidbody2D& body)
{
	const Transform& transform = *body.GetTransform();
	const Vector2 position = transform.GetPosition().XY();
	const float angle = AngleOf(transform);
	if (!IsFinite(position) || !std::isfinite(angle))
		return WarnInvalid(body.m_warnedInvalid, body, "rigidbody");
	// Only a transform moved by someone else teleports the body.
	if ((position - body.m_writtenPosition).SqrMagnitude() <= kPoseTolerance * kPoseTolerance &&
	    std::fabs(angle - body.m_writtenAngle) <= kPoseTolerance)
		return;
	body.m_body->SetTransform(ToB2(position), angle);
	body.m_writtenPosition = position;
	body.m_writtenAngle = angle;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider)
{
	const ColliderShape2D world = collider.GetWorldShape();
	if (!world.IsFinite())
		return WarnInvalid(collider.m_warnedInvalid, collider, "collider");
	const bool ownBody = collider.m_fixture->IsSensor() || !collider.m_attachedBody;
	b2Body& body = *collider.m_body;
	const ColliderShape2D wanted = ownBody ? world : world.InFrame(FromB2(body.GetPosition()), body.GetAngle());
	if (wanted != collider.m_appliedShape)
	{
		const bool resized = wanted.radius != collider.m_appliedShape.radius ||
		                     wanted.halfExtents != collider.m_appliedShape.halfExtents || !ownBody;
		if (resized)
			WriteShape(*collider.m_fixture->GetShape(), ownBody ? world.InFrame(world.center, world.angle) : wanted);
		if (!ownBody && body.GetType() == b2_dynamicBody)
			body.ResetMassData();
		// Teleporting also refits the broad-phase boxes to the new shape.
		if (ownBody)
			body.SetTransform(ToB2(world.center), world.angle);
		else
			body.SetTransform(body.GetPosition(), body.GetAngle());
		collider.m_appliedShape = wanted;
	}
	const int layer = collider.GetGameObject()->GetLayer();
	if (layer != collider.m_appliedLayer || m_refilterAll)
	{
		collider.m_appliedLayer = layer;
		collider.m_fixture->Refilter();
		// A teleport in place makes the coming step look for the pairs the change allows,
		// rather than the step after.
		body.SetTransform(body.GetPosition(), body.GetAngle());
	}
}

void PhysicsWorld2D::SyncTransforms()
{
	Flush();
	for (Rigidbody2D* body : m_bodies)
		SyncBody(*body);
	for (Collider2D* collider : m_colliders)
		SyncCollider(*collider);
	m_refilterAll = false;
}

void PhysicsWorld2D::MoveBodiesToTargets()
{
	const float step = Time::FixedDeltaTime();
	for (Rigidbody2D* body : m_bodies)
	{
		if (!body->m_hasMoveTarget)
			continue;
		b2Body& b2 = *body->m_body;
		// Box2D moves a body at most b2_maxTranslation in one step; a longer move is a jump.
		const bool jump = (body->m_moveTarget - FromB2(b2.GetPosition())).SqrMagnitude() >= b2_maxTranslationSquared;
		if (body->m_type == RigidbodyType2D::Static || jump)
		{
			b2.SetTransform(ToB2(body->m_moveTarget), b2.GetAngle());
			body->m_hasMoveTarget = false;
			continue;
		}
		// The velocity that lands it there in one step; its own comes back after the step.
		body->m_velocity = FromB2(b2.GetLinearVelocity());
		b2.SetLinearVelocity(ToB2((body->m_moveTarget - FromB2(b2.GetPosition())) / step));
	}
}

void PhysicsWorld2D::WriteBackBodies()
{
	for (Rigidbody2D* body : m_bodies)
	{
		b2Body& b2 = *body->m_body;
		if (body->m_hasMoveTarget)
		{
			b2.SetLinearVelocity(ToB2(body->m_velocity));
			body->m_hasMoveTarget = false;
		}
		if (body->m_type == RigidbodyType2D::Static)
			continue;
		Transform& transform = *body->GetTransform();
		const Vector2 position = FromB2(b2.GetPosition());
		transform.SetPosition({position.x, position.y, transform.GetPosition().z});
		if (b2.GetAngle() != body->m_writtenAngle)
			transform.SetRotation(Quaternion::Euler(0.0f, 0.0f, b2.GetAngle() * Mathf::Rad2Deg));
		// What the transform now says, so that rounding in the tree reads as no move.
		body->m_writtenPosition = transform.GetPosition().XY();
		body->m_writtenAngle = AngleOf(transform);
	}
}

void PhysicsWorld2D::FixedStep()
{
	SyncTransforms();
	MoveBodiesToTargets();
	m_inStep = true;
	m_world->Step(Time::FixedDeltaTime(), kVelocityIterations, kPositionIterations);
	m_inStep = false;
	WriteBackBodies();
	m_contacts.DeliverQueued();
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
	const Vector2 unit = direction.Normalized();
	if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector2::Zero() || !(distance > 0.0f))
		return {};
	const float length = std::min(distance, kMaxRayLength);
	Flush();

	struct Closest final : b2RayCastCallback
	{
		uint32_t mask;
		bool hitTriggers;
		RaycastHit2D hit;
		float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override
		{
			Collider2D* collider = ColliderOf(fixture);
			if ((mask & LayerMask::Bit(collider->GetGameObject()->GetLayer())) == 0 ||
			    (fixture->IsSensor() && !hitTriggers))
				return -1.0f;
			// Equal distances go to the older collider, whatever order the tree reports.
			if (hit && fraction == hit.fraction && hit.collider->GetInstanceID() < collider->GetInstanceID())
				return fraction;
			hit = {collider, FromB2(point), FromB2(normal), 0.0f, fraction};
			return fraction;
		}
		/// What the tree's walk does with each fixture it reaches: the ray is cut short at each hit,
		/// and a hit at its very start ends the cast (false).
		bool Test(b2Fixture& fixture, b2RayCastInput& input)
		{
			for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
			{
				b2RayCastOutput output;
				if (!fixture.RayCast(&output, input, child))
					continue;
				const float fraction = output.fraction;
				const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
				const float clip = ReportFixture(&fixture, point, output.normal, fraction);
				if (clip == 0.0f)
					return false;
				if (clip > 0.0f)
					input.maxFraction = clip;
			}
			return true;
		}
	} closest;
	closest.mask = layerMask;
	closest.hitTriggers = m_queriesHitTriggers;
	const b2Vec2 from = ToB2(origin), to = ToB2(origin + unit * length);
	if (const std::vector<Collider2D*>* few = m_layers.Find(layerMask, kDirectRayLimit, m_colliders))
	{
		b2RayCastInput input{from, to, 1.0f};
		for (Collider2D* collider : *few)
			if (!closest.Test(*collider->m_fixture, input))
				break;
	}
	else
		m_world->RayCast(&closest, from, to);
	closest.hit.distance = closest.hit.fraction * length;
	return closest.hit;
}

int PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                                  std::vector<Collider2D*>& results)
{
	results.clear();
	if (!IsFinite(center) || !std::isfinite(radius))
		return 0;
	Flush();
	b2CircleShape circle;
	circle.m_radius = std::max(radius, 0.0f);
	const b2Transform at(ToB2(center), b2Rot(0.0f));

	struct Gather final : b2QueryCallback
	{
		const ContactFilter2D* filter;
		const b2CircleShape* circle;
		const b2Transform* at;
		std::vector<Collider2D*>* results;
		bool ReportFixture(b2Fixture* fixture) override
		{
			Collider2D* collider = ColliderOf(fixture);
			if (filter->Accepts(collider->GetGameObject()->GetLayer(), fixture->IsSensor()) &&
			    b2TestOverlap(circle, 0, fixture->GetShape(), 0, *at, fixture->GetBody()->GetTransform()))
				results->push_back(collider);
			return true;
		}
	} gather;
	gather.filter = &filter;
	gather.circle = &circle;
	gather.at = &at;
	gather.results = &results;
	b2AABB box;
	box.lowerBound = ToB2(center - Vector2(circle.m_radius, circle.m_radius));
	box.upperBound = ToB2(center + Vector2(circle.m_radius, circle.m_radius));
	m_world->QueryAABB(&gather, box);
	// The tree's order depends on its history; callers get the order colliders were made in.
	std::sort(results.begin(), results.end(),
	          [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
	return static_cast<int>(results.size());
}

void PhysicsWorld2D::Reset()
{
	// The runtime has torn every object down, so the world is normally empty already; whatever
	// is left (made while tearing down) leaves quietly.
	while (!m_colliders.empty())
	{
		Collider2D& collider = *m_colliders.back();
		collider.m_touching.clear();
		DestroyFixture(collider);
	}
	for (Collider2D* collider : m_pendingColliders)
		if (collider)
			collider->m_pending = false;
	m_pendingColliders.clear();
	while (!m_bodies.empty())
	{
		Rigidbody2D& body = *m_bodies.back();
		m_world->DestroyBody(body.m_body);
		body.m_body = nullptr;
		body.m_slot = -1;
		m_bodies.pop_back();
	}
	for (Rigidbody2D* body : m_pendingBodies)
		if (body)
			body->m_pending = false;
	m_pendingBodies.clear();
	m_contacts.Clear();
	m_collisionMasks.fill(LayerMask::kEverything);
	SetGravity(kDefaultGravity);
	m_queriesHitTriggers = true;
	m_refilterAll = false;
}

} // namespace Engine

// Box2D times every step and every island for its profile (b2World::GetProfile), reading the
// clock several times per island: a tenth of a crowded frame. Nothing here reads that profile,
// so these definitions take the place of the library's timer (the shared library calls it
// through its symbol table) and the profile reads zero.
b2Timer::b2Timer() = default;

void b2Timer::Reset()
{
}

float b2Timer::GetMilliseconds() const
{
	return 0.0f;
}
