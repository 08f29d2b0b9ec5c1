#pragma once

namespace Engine
{

/// Whether a service client can be used, as its readiness check reports it.
enum class DependencyStatus
{
	Available = 0,
	/// Not usable, for a reason the check does not name further; also the state before any check.
	UnavailableOther = 7,
};

} // namespace Engine
