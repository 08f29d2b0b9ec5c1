#pragma once

/// The hero's progression helpers.
class UtilPlayer
{
public:
	/// The experience that level needs (UserLevel row `exp`), or 2^31 when there is no such row,
	/// so that the highest level is never left.
	static float FindNeedExp(int level);
};
