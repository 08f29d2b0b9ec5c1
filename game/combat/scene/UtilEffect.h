#pragma once

#include <string_view>

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class EffectObject;

/// Effects spawned from the Effect pool, each starting its timed return. A name the pool does not
/// know is logged and gives null: a missing effect must not stop the fight.
class UtilEffect
{
public:
	/// Under the scene's effect root at worldPosition, with no rotation.
	static EffectObject* Spawn(std::string_view name, Engine::Vector3 worldPosition);
	/// The same with the given rotation.
	static EffectObject* Spawn(std::string_view name, Engine::Vector3 worldPosition, Engine::Quaternion rotation);
	/// Under parent at worldPosition; the rotation is left as it is.
	static EffectObject* Spawn(std::string_view name, Engine::Transform* parent, Engine::Vector3 worldPosition);

private:
	static EffectObject* Take(std::string_view name, Engine::Transform* parent);
};
