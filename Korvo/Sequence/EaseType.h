#pragma once

namespace Korvo
{

/// The curves of Easing, as indexes into its table.
enum class EaseType
{
	Linear = 0,
	InQuad = 1,
	OutQuad = 2,
	InOutQuad = 3,
	InQuart = 4,
	OutQuart = 5,
	InOutQuart = 6,
	InQuint = 7,
	OutQuint = 8,
	InOutQuint = 9,
	InCubic = 10,
	OutCubic = 11,
	InOutCubic = 12,
	InExpo = 13,
	OutExpo = 14,
	InOutExpo = 15,
	InCirc = 16,
	OutCirc = 17,
	InOutCirc = 18,
	InSine = 19,
	OutSine = 20,
	InOutSine = 21,
	InElastic = 22,
	OutElastic = 23,
	InOutElastic = 24,
	InBounce = 25,
	OutBounce = 26,
	InOutBounce = 27,
	InBack = 28,
	OutBack = 29,
	InOutBack = 30,
};

} // namespace Korvo
