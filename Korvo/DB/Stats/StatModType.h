#pragma once

/// How a modifier changes a stat. The number is also the default order of a modifier of that kind.
enum class StatModType
{
	Add = 100,
	Sub = 200,
	Mul = 400,
	/// A reduction by the fraction: v * (1 - x).
	Div = 500,
	/// Consecutive PerAdd modifiers are summed, then the value is scaled by 1 + the sum.
	PerAdd = 300,
};
