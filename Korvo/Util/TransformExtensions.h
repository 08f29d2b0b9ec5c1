#pragma once

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Korvo
{

/// Placing a transform under a parent: pooled objects, popups, rooms, floating texts and drops
/// all go through these. Both re-parent keeping the world position, unless the transform is a
/// UI rect transform (which keeps its local values).
class TransformExtensions
{
public:
	/// Then world position, world rotation and local scale.
	static void Identity(Engine::Transform* transform, Engine::Transform* parent,
	                     Engine::Vector3 position = Engine::Vector3::Zero(),
	                     Engine::Quaternion rotate = Engine::Quaternion::Identity(),
	                     Engine::Vector3 scale = Engine::Vector3::One());
	/// Then local position, rotation and scale.
	static void IdentityLocal(Engine::Transform* transform, Engine::Transform* parent,
	                          Engine::Vector3 position = Engine::Vector3::Zero(),
	                          Engine::Quaternion rotate = Engine::Quaternion::Identity(),
	                          Engine::Vector3 scale = Engine::Vector3::One());
};

} // namespace Korvo
