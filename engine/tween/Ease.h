#pragma once

#include <optional>
#include <string_view>

namespace Engine
{

/// The standard easing curves, each in an In, Out and InOut form.
enum class Ease
{
	Linear,
	InSine,
	OutSine,
	InOutSine,
	InQuad,
	OutQuad,
	InOutQuad,
	InCubic,
	OutCubic,
	InOutCubic,
	InQuart,
	OutQuart,
	InOutQuart,
	InQuint,
	OutQuint,
	InOutQuint,
	InExpo,
	OutExpo,
	InOutExpo,
	InCirc,
	OutCirc,
	InOutCirc,
	InBack,
	OutBack,
	InOutBack,
	InElastic,
	OutElastic,
	InOutElastic,
	InBounce,
	OutBounce,
	InOutBounce,
};

/// Evaluates eases on a normalised time.
class EaseFunction
{
public:
	/// The overshoot of the back eases.
	static constexpr float kDefaultOvershoot = 1.70158f;

	/// The eased fraction for `t` in [0, 1] (t is clamped). The ends are exact: 0 gives 0 and 1
	/// gives 1 for every ease. `overshoot` shapes the back eases (InOut uses 1.525 times it);
	/// `amplitude` (at least 1) and `period` (0 for the usual 0.3 of In and Out and 0.45 of InOut)
	/// shape the elastic ones.
	static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float amplitude = 1.0f,
	                      float period = 0.0f);
	/// The ease named like the enumerator ("OutQuad"), for data files.
	static std::optional<Ease> FromName(std::string_view name);
};

} // namespace Engine
