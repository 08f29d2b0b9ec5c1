#pragma once

#include <stdexcept>
#include <string>

/// Thrown by the Cast forms of EventParam when the parameter object is null or holds another
/// tuple type; callers that are not sure of the type test it first (IsType, TryCast).
class EventParamCastError : public std::logic_error
{
public:
	using std::logic_error::logic_error;
};
