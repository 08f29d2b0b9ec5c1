#pragma once

#include "Korvo/Sequence/EaseType.h"
#include "engine/animation/AnimationCurve.h"

namespace Korvo
{

/// How a step eases: not at all (linear), along a named curve, or along a keyed curve.
struct EasingType
{
	enum class EasingKind
	{
		None = 0,
		Ease = 1,
		Curve = 2,
	};

	EasingKind easeKind = EasingKind::None;
	Engine::AnimationCurve curve;
	EaseType ease = EaseType::Linear;
};

} // namespace Korvo
