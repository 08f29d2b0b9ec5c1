#pragma once

#include <memory>

/// The parameter object of a message or a state change: one tuple of typed items
/// (EventParam<T1..T6>), held behind this interface and tested by its exact tuple type.
class IEventParam
{
public:
	virtual ~IEventParam() = default;
	/// The number of items, whatever their values.
	virtual int Length() const = 0;
};

/// A held parameter object; null means "no parameters". What it points at never changes: it is
/// a heap copy of the tuple it was made from, and every read (Cast, TryCast) hands out a copy.
using EventParamPtr = std::shared_ptr<const IEventParam>;
