#pragma once

namespace Korvo
{

/// A component of a pooled template that wants to set itself up once, when its clone is made
/// (before it is parked for the first time), rather than at every spawn.
class IPooler
{
public:
	virtual ~IPooler() = default;
	virtual void OnGenerate() = 0;
};

} // namespace Korvo
