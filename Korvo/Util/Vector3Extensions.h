#pragma once

#include <algorithm>

#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"

namespace Korvo
{

/// Small edits of 3D vectors; each returns a new vector.
class Vector3Extensions
{
public:
	static Engine::Vector3 AddX(Engine::Vector3 v, float d) { return {v.x + d, v.y, v.z}; }
	static Engine::Vector3 AddY(Engine::Vector3 v, float d) { return {v.x, v.y + d, v.z}; }
	static Engine::Vector3 AddZ(Engine::Vector3 v, float d) { return {v.x, v.y, v.z + d}; }
	static Engine::Vector3 SetX(Engine::Vector3 v, float value) { return {value, v.y, v.z}; }
	static Engine::Vector3 SetY(Engine::Vector3 v, float value) { return {v.x, value, v.z}; }
	static Engine::Vector3 SetZ(Engine::Vector3 v, float value) { return {v.x, v.y, value}; }
	/// (x, y, 0) normalised; zero when shorter than 0.00001.
	static Engine::Vector3 NormalizeXY(Engine::Vector3 v)
	{
		const Engine::Vector3 flat = ToXY(v);
		const float length = flat.Magnitude();
		return length > 0.00001f ? flat / length : Engine::Vector3::Zero();
	}
	static Engine::Vector3 ToXY(Engine::Vector3 v) { return {v.x, v.y, 0.0f}; }
	static Engine::Vector3 ToXZ(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
	/// The size of a collider as one radius: a circle's radius, any other shape half the larger of
	/// its bounds' x and z extents, both times the x of the world scale; 0 for no collider.
	static float Radius(const Engine::Collider2D* collider)
	{
		if (!collider)
			return 0.0f;
		const float scale = collider->GetTransform()->GetLossyScale().x;
		if (const auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(collider))
			return circle->GetRadius() * scale;
		const Engine::Vector3 extents = collider->GetBounds().extents;
		return std::max(extents.x, extents.z) * 0.5f * scale;
	}
};

} // namespace Korvo
