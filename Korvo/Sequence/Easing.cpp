/*
 * Computes values between a start and an end along a named or keyed curve. Named curves go through
 * a table of plain functions indexed by EaseType. Most overloads turn t into a factor and blend
 * with it, while the Bezier ones feed the eased t into a quadratic path. The EasingType overloads
 * use WithCurveOf to pick a curve and forward to the matching overload.
 */
#include "Korvo/Sequence/Easing.h"

#include <algorithm>

#include "engine/tween/Ease.h"

namespace Korvo
{
namespace
{
/// The engine's curve of each EaseType, in EaseType order.
constexpr std::array<Engine::Ease, 31> kCurves = {
    Engine::Ease::Linear,       Engine::Ease::InQuad,     Engine::Ease::OutQuad,    Engine::Ease::InOutQuad,
    Engine::Ease::InQuart,      Engine::Ease::OutQuart,   Engine::Ease::InOutQuart, Engine::Ease::InQuint,
    Engine::Ease::OutQuint,     Engine::Ease::InOutQuint, Engine::Ease::InCubic,    Engine::Ease::OutCubic,
    Engine::Ease::InOutCubic,   Engine::Ease::InExpo,     Engine::Ease::OutExpo,    Engine::Ease::InOutExpo,
    Engine::Ease::InCirc,       Engine::Ease::OutCirc,    Engine::Ease::InOutCirc,  Engine::Ease::InSine,
    Engine::Ease::OutSine,      Engine::Ease::InOutSine,  Engine::Ease::InElastic,  Engine::Ease::OutElastic,
    Engine::Ease::InOutElastic, Engine::Ease::InBounce,   Engine::Ease::OutBounce,  Engine::Ease::InOutBounce,
    Engine::Ease::InBack,       Engine::Ease::OutBack,    Engine::Ease::InOutBack,
};

constexpr float kElasticAmplitude = 1.0f;
constexpr float kElasticPeriod = 0.4f;

// The curve is a template argument, so each instance is a plain function that fits the table
// without captured state. t is clamped but the result is not: a curve that reaches 1.1 takes 0 to
// 10 up to 11.
template <size_t Index> float Eased(float from, float to, float t)
{
	const float fraction =
	    Engine::EaseFunction::Evaluate(kCurves[Index], std::clamp(t, 0.0f, 1.0f),
	                                   Engine::EaseFunction::kDefaultOvershoot, kElasticAmplitude, kElasticPeriod);
	return from + (to - from) * fraction;
}

// Expands to &Eased<0> through &Eased<30>, so slot n uses kCurves[n]. A new curve needs the count
// of 31 raised here, in kCurves and in EaseFunctions.
template <size_t... Index> constexpr std::array<Easing::EaseFunction, 31> MakeTable(std::index_sequence<Index...>)
{
	return {&Eased<Index>...};
}

/// The factor of a curve at t: 0 for t <= 0, 1 for t >= 1.
template <typename Curve> float Factor(const Curve& curve, float t)
{
	// The curve is not asked at the ends, so a keyed curve whose last value is 0.9 still lands
	// exactly on the destination.
	if (t <= 0.0f)
		return 0.0f;
	return t >= 1.0f ? 1.0f : curve(t);
}

Engine::Vector3 Blend(Engine::Vector3 from, Engine::Vector3 to, float factor)
{
	return from + (to - from) * factor;
}

// The factor is not clamped, so an overshooting curve can take a channel out of its range: 0.5 to
// 1.0 at factor 1.2 gives 1.1.
Engine::Color Blend(Engine::Color from, Engine::Color to, float factor)
{
	return {from.r + (to.r - from.r) * factor, from.g + (to.g - from.g) * factor, from.b + (to.b - from.b) * factor,
	        from.a + (to.a - from.a) * factor};
}
/// Runs `ease` with the easing's own curve: linear, its named curve or its keyed curve.
template <typename Ease> auto WithCurveOf(const EasingType& easing, Ease ease)
{
	// `ease` is called with an EaseType or an AnimationCurve, so it has to accept both and return
	// the same type for both. None and any unknown kind fall to linear.
	switch (easing.easeKind)
	{
	case EasingType::EasingKind::Ease:
		return ease(easing.ease);
	case EasingType::EasingKind::Curve:
		return ease(easing.curve);
	default:
		return ease(EaseType::Linear);
	}
}
} // namespace

const std::array<Easing::EaseFunction, 31> Easing::EaseFunctions = MakeTable(std::make_index_sequence<31>());

float Easing::Ease(EaseType type, float from, float to, float t)
{
	// Calling the table function from 0 to 1 yields the bare factor. With a quadratic InQuad, t =
	// 0.5 gives 0.25, so 10 to 20 gives 12.5. type must lie within 0 to 30, because Function
	// indexes the table without a check.
	return from + (to - from) * Factor([type](float at) { return Function(type)(0.0f, 1.0f, at); }, t);
}

Engine::Vector3 Easing::Ease(EaseType type, Engine::Vector3 from, Engine::Vector3 to, float t)
{
	return Blend(from, to, Factor([type](float at) { return Function(type)(0.0f, 1.0f, at); }, t));
}

Engine::Color Easing::Ease(EaseType type, Engine::Color from, Engine::Color to, float t)
{
	return Blend(from, to, Factor([type](float at) { return Function(type)(0.0f, 1.0f, at); }, t));
}

Engine::Quaternion Easing::Ease(EaseType type, Engine::Quaternion from, Engine::Quaternion to, float t)
{
	// Factor is not needed to bound t, as the table function clamps it.
	return Engine::Quaternion::SlerpUnclamped(from, to, Function(type)(0.0f, 1.0f, t));
}

float Easing::Ease(const Engine::AnimationCurve& curve, float from, float to, float t)
{
	return from + (to - from) * Factor([&curve](float at) { return curve.Evaluate(at); }, t);
}

Engine::Vector3 Easing::Ease(const Engine::AnimationCurve& curve, Engine::Vector3 from, Engine::Vector3 to, float t)
{
	return Blend(from, to, Factor([&curve](float at) { return curve.Evaluate(at); }, t));
}

Engine::Color Easing::Ease(const Engine::AnimationCurve& curve, Engine::Color from, Engine::Color to, float t)
{
	return Blend(from, to, Factor([&curve](float at) { return curve.Evaluate(at); }, t));
}

Engine::Quaternion Easing::Ease(const Engine::AnimationCurve& curve, Engine::Quaternion from, Engine::Quaternion to,
                                float t)
{
	// A keyed curve need not be 0 and 1 at its ends, so the exact rotations are returned there.
	if (t <= 0.0f)
		return from;
	return t >= 1.0f ? to : Engine::Quaternion::SlerpUnclamped(from, to, curve.Evaluate(t));
}

float Easing::Ease(const EasingType& easing, float from, float to, float t)
{
	// The lambda's argument is an EaseType or an AnimationCurve, so overload resolution picks one
	// of those versions and not this one again.
	return WithCurveOf(easing, [&](const auto& curve) { return Ease(curve, from, to, t); });
}

Engine::Vector3 Easing::Ease(const EasingType& easing, Engine::Vector3 from, Engine::Vector3 to, float t)
{
	return WithCurveOf(easing, [&](const auto& curve) { return Ease(curve, from, to, t); });
}

// The weights add up to 1: u = 0.5 gives 0.25, 0.5 and 0.25, so the path is drawn towards b
// without generally reaching it. A u outside 0 to 1 continues the parabola beyond a or c.
Engine::Vector3 Easing::BezierAt(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float u)
{
	const float rest = 1.0f - u;
	return a * (rest * rest) + b * (2.0f * rest * u) + c * (u * u);
}

Engine::Vector3 Easing::Bezier(EaseType type, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t)
{
	return BezierAt(a, b, c, Function(type)(0.0f, 1.0f, t));
}

Engine::Vector3 Easing::Bezier(const Engine::AnimationCurve& curve, Engine::Vector3 a, Engine::Vector3 b,
                               Engine::Vector3 c, float t)
{
	// t reaches the curve as given, without the end handling of the keyed Ease overloads, so the
	// point at t = 1 is c when the curve's value there is 1.
	return BezierAt(a, b, c, curve.Evaluate(t));
}

Engine::Vector3 Easing::Bezier(const EasingType& easing, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c,
                               float t)
{
	return WithCurveOf(easing, [&](const auto& curve) { return Bezier(curve, a, b, c, t); });
}

} // namespace Korvo
