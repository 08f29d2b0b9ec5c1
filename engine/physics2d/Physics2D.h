// engine/physics2d: 2D physics: bodies, colliders, triggers, ray casts and overlaps on Box2D.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace Engine
{

class Collider2D;

/// Settings and queries of the 2D physics world. Layers collide with every layer until told
/// otherwise; the collision matrix decides which colliders can touch at all, and so which
/// trigger contacts are reported. Queries see the world as of the last physics step (plus
/// colliders enabled since); SyncTransforms brings it up to the transforms first.
class Physics2D
{
public:
	static constexpr uint32_t kAllLayers = LayerMask::kEverything;
	static constexpr uint32_t kDefaultRaycastLayers = ~LayerMask::Bit(LayerMask::kIgnoreRaycast);

	/// (0, -9.81) until set; it moves dynamic rigidbodies only.
	static Vector2 GetGravity();
	static void SetGravity(Vector2 gravity);
	/// Whether ray casts report triggers; true until set.
	static bool GetQueriesHitTriggers();
	static void SetQueriesHitTriggers(bool hit);

	/// The collision matrix, symmetric; changes take effect at the next physics step.
	static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
	static bool GetIgnoreLayerCollision(int layerA, int layerB);
	/// The layers that `layer` collides with, as a bit mask.
	static void SetLayerCollisionMask(int layer, uint32_t mask);
	static uint32_t GetLayerCollisionMask(int layer);

	/// The nearest collider on the ray within `distance`, on a layer of `layerMask`. A ray of no
	/// length or direction hits nothing; neither does a collider that contains the origin.
	static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
	                            float distance = std::numeric_limits<float>::infinity(),
	                            uint32_t layerMask = kDefaultRaycastLayers);
	/// The colliders that overlap the circle and pass the filter, in the order they were made.
	/// `results` is cleared first; returns their number.
	static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
	                         std::vector<Collider2D*>& results);
	/// Places every body at its transform's pose now rather than at the next step.
	static void SyncTransforms();
};

} // namespace Engine
