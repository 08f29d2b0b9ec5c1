/*
 * Maps a time fraction to an eased fraction. Evaluate clamps the time, settles the two ends, then
 * splits the enumerator's value into a curve family and an In, Out or InOut form. Most families
 * supply just an In curve, from which Mirrored derives the other forms; back and elastic are
 * handled apart because they take parameters. This depends on Ease listing three forms per family
 * in that order after Linear.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine
{

namespace
{
constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness, shifted so that they meet. At t = 1/2.75 the first reaches 1,
// and the second starts there at 0.25 + 0.75 = 1.
float OutBounce(float t)
{
	constexpr float k = 7.5625f;
	if (t < 1.0f / 2.75f)
		return k * t * t;
	if (t < 2.0f / 2.75f)
	{
		t -= 1.5f / 2.75f;
		return k * t * t + 0.75f;
	}
	if (t < 2.5f / 2.75f)
	{
		t -= 2.25f / 2.75f;
		return k * t * t + 0.9375f;
	}
	t -= 2.625f / 2.75f;
	return k * t * t + 0.984375f;
}

// One elastic swing around `u` = t - 1 (In form) or t (Out form): amplitude and phase shift as
// the classic easing equations define them for a unit change.
float ElasticWave(float u, float amplitude, float period)
{
	// An amplitude below 1 would take the asin argument above 1 and give NaN.
	const float a = std::max(amplitude, 1.0f);
	// With amplitude 1 the shift is a quarter of the period: 0.075 for 0.3.
	const float shift = period / (2.0f * kPi) * std::asin(1.0f / a);
	return a * std::sin((u - shift) * (2.0f * kPi) / period);
}

float Elastic(int form, float t, float amplitude, float period)
{
	if (form == 0)
		return -std::pow(2.0f, 10.0f * (t - 1.0f)) * ElasticWave(t - 1.0f, amplitude, period);
	if (form == 1)
		return std::pow(2.0f, -10.0f * t) * ElasticWave(t, amplitude, period) + 1.0f;
	// u runs from -1 to 1. At u = 0 the wave is -1, so both halves meet at 0.5.
	const float u = t * 2.0f - 1.0f;
	if (u < 0.0f)
		return -0.5f * std::pow(2.0f, 10.0f * u) * ElasticWave(u, amplitude, period);
	return 0.5f * std::pow(2.0f, -10.0f * u) * ElasticWave(u, amplitude, period) + 1.0f;
}

float InBack(float t, float s)
{
	// Negative until t reaches s / (s + 1), about 0.63 for the default overshoot; this is the pull
	// backwards.
	return t * t * ((s + 1.0f) * t - s);
}

float InOut(float (*in)(float), float t)
{
	// The first half is the In curve at double speed and half height, the second its mirror image:
	// for InPower<2>, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
	return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float Power(float t, int n)
{
	float result = 1.0f;
	for (int i = 0; i < n; ++i)
		result *= t;
	return result;
}

// The exponent is a template argument so that each power is a plain function that fits Mirrored's
// pointer parameter.
template <int N> float InPower(float t)
{
	return Power(t, N);
}

float InSine(float t)
{
	return 1.0f - std::cos(t * kPi * 0.5f);
}

float InExpo(float t)
{
	return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

float InCirc(float t)
{
	return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

float InBounce(float t)
{
	return 1.0f - OutBounce(1.0f - t);
}

// The families whose Out and InOut forms mirror the In form.
float Mirrored(float (*in)(float), int form, float t)
{
	switch (form)
	{
	case 0:
		return in(t);
	case 1:
		return 1.0f - in(1.0f - t);
	default:
		return InOut(in, t);
	}
}

// A name's index must equal its enumerator's value, since FromName casts one to the other.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
} // namespace

float EaseFunction::Evaluate(Ease ease, float t, float overshoot, float amplitude, float period)
{
	t = std::clamp(t, 0.0f, 1.0f);
	if (ease == Ease::Linear)
		return t;
	// Some formulas, such as the elastic ones, only come near 0 and 1 at the ends, so the exact
	// values are returned here.
	if (t <= 0.0f || t >= 1.0f)
		return t <= 0.0f ? 0.0f : 1.0f;
	// Linear holds value 0 and is skipped by the subtraction. OutCubic is 8, so index 7 gives
	// family 2 and form 1.
	const int index = static_cast<int>(ease) - 1;
	const int family = index / 3;
	const int form = index % 3;
	switch (family)
	{
	case 0:
		return Mirrored(InSine, form, t);
	case 1:
		return Mirrored(InPower<2>, form, t);
	case 2:
		return Mirrored(InPower<3>, form, t);
	case 3:
		return Mirrored(InPower<4>, form, t);
	case 4:
		return Mirrored(InPower<5>, form, t);
	case 5:
		return Mirrored(InExpo, form, t);
	case 6:
		return Mirrored(InCirc, form, t);
	case 7:
	{
		const float s = overshoot;
		if (form == 0)
			return InBack(t, s);
		if (form == 1)
			return 1.0f - InBack(1.0f - t, s);
		const float inOut = s * 1.525f;
		return t < 0.5f ? InBack(t * 2.0f, inOut) * 0.5f : 1.0f - InBack((1.0f - t) * 2.0f, inOut) * 0.5f;
	}
	case 8:
		// The period is a divisor in ElasticWave, so zero or less selects the default.
		return Elastic(form, t, amplitude, period > 0.0f ? period : (form == 2 ? 0.45f : 0.3f));
	default:
		return Mirrored(InBounce, form, t);
	}
}

std::optional<Ease> EaseFunction::FromName(std::string_view name)
{
	// The match is exact, including case.
	for (size_t i = 0; i < kNames.size(); ++i)
		if (kNames[i] == name)
			return static_cast<Ease>(i);
	return std::nullopt;
}

} // namespace Engine
