#pragma once

#include <memory>
#include <string>

namespace Korvo::Demo
{

/// What a command's answer carries; the base carries nothing.
class PacketResult
{
public:
	virtual ~PacketResult() = default;
	virtual std::string ToJson() const { return {}; }
};

using PacketResultPtr = std::shared_ptr<PacketResult>;

} // namespace Korvo::Demo
