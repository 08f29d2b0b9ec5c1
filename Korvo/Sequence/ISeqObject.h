#pragma once

#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Korvo
{

/// What the steps of a sequence move: a transform with the start and destination of the flight.
class ISeqObject
{
public:
	virtual ~ISeqObject() = default;
	virtual Engine::Transform* GetTransform() = 0;
	virtual Engine::Vector3 GetStartPos() = 0;
	virtual Engine::Vector3 GetDestPos() = 0;
	/// Where the object is now: where the previous group of steps left it.
	virtual Engine::Vector3 GetCurPos() = 0;
};

} // namespace Korvo
