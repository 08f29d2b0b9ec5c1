#pragma once

#include "game/flow/app/Version.h"

/// One named entry of the game's user data, run through the container's life cycle.
class IUserData
{
public:
	virtual ~IUserData() = default;

	/// Fresh defaults, when there is no save to load.
	virtual void Initialize() = 0;
	/// Work after loading or initialising.
	virtual void Start() = 0;
	virtual void Reset() = 0;
	/// Brings data saved by the program of `version` up to date.
	virtual void Patch(const Version& version) = 0;
};
