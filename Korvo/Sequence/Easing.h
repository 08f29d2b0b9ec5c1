#pragma once

#include <array>

#include "Korvo/Sequence/EaseType.h"
#include "Korvo/Sequence/EasingType.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Korvo
{

/// Easing curves (the usual quadratic to bounce families) between two values, and quadratic
/// Bezier paths eased along them. Elastic curves use a period of 0.4 in all three forms.
class Easing
{
public:
	/// from + (to - from) * the curve at t, t clamped to [0, 1].
	using EaseFunction = float (*)(float from, float to, float t);

	static const std::array<EaseFunction, 31> EaseFunctions;

	static EaseFunction Function(EaseType type) { return EaseFunctions[static_cast<size_t>(type)]; }
	static float Difference(float a, float b) { return b - a; }

	/// from at t <= 0, to at t >= 1, the curve in between (per component for vectors and colours;
	/// rotations interpolate unclamped by the curve's factor, so overshooting curves overshoot).
	static float Ease(EaseType type, float from, float to, float t);
	static Engine::Vector3 Ease(EaseType type, Engine::Vector3 from, Engine::Vector3 to, float t);
	static Engine::Color Ease(EaseType type, Engine::Color from, Engine::Color to, float t);
	static Engine::Quaternion Ease(EaseType type, Engine::Quaternion from, Engine::Quaternion to, float t);

	/// The same along a keyed curve's value at t.
	static float Ease(const Engine::AnimationCurve& curve, float from, float to, float t);
	static Engine::Vector3 Ease(const Engine::AnimationCurve& curve, Engine::Vector3 from, Engine::Vector3 to, float t);
	static Engine::Color Ease(const Engine::AnimationCurve& curve, Engine::Color from, Engine::Color to, float t);
	static Engine::Quaternion Ease(const Engine::AnimationCurve& curve, Engine::Quaternion from, Engine::Quaternion to,
	                               float t);

	/// The easing of a step: linear, its named curve or its keyed curve.
	static float Ease(const EasingType& easing, float from, float to, float t);
	static Engine::Vector3 Ease(const EasingType& easing, Engine::Vector3 from, Engine::Vector3 to, float t);

	/// The quadratic Bezier point of a, b, c at the eased fraction of t.
	static Engine::Vector3 Bezier(EaseType type, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t);
	static Engine::Vector3 Bezier(const Engine::AnimationCurve& curve, Engine::Vector3 a, Engine::Vector3 b,
	                              Engine::Vector3 c, float t);
	static Engine::Vector3 Bezier(const EasingType& easing, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c,
	                              float t);

private:
	static Engine::Vector3 BezierAt(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float u);
};

} // namespace Korvo
