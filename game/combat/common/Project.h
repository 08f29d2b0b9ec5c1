#pragma once

/// Switches of the development build.
class Project
{
public:
	/// Whether editor-only shapes (bounds, ranges) are drawn.
	static inline bool drawGizmos = false;
};
