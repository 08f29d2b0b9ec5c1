#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine
{

/// Components on an animator's object that hear its clips' events.
class AnimationEventReceiver
{
public:
	virtual ~AnimationEventReceiver() = default;
	virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace Engine
