#pragma once

/// The two range-marker templates of the Effect pool.
class SkillPrefabs
{
public:
	static constexpr const char* RANGE_CIRCLE = "RangeCircle";
	static constexpr const char* RANGE_BOX = "RangeBox";
};
