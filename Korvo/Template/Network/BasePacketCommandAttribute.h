#pragma once

#include "Korvo/Template/Network/ExamplePacket.h"

namespace Korvo::Demo
{

/// Marks a command's method as the handler of a packet number. A command lists its marked
/// methods when it is made (see ExamplePacketCommand::Declare).
class BasePacketCommandAttribute
{
public:
	explicit BasePacketCommandAttribute(ExamplePacket number) : Number(number) {}
	virtual ~BasePacketCommandAttribute() = default;

	const ExamplePacket Number;
};

/// The handler of a packet's result.
class ExamplePacketCommandAttribute : public BasePacketCommandAttribute
{
public:
	using BasePacketCommandAttribute::BasePacketCommandAttribute;
};

/// The handler of a packet's error.
class ExamplePacketCommandErrorAttribute : public BasePacketCommandAttribute
{
public:
	using BasePacketCommandAttribute::BasePacketCommandAttribute;
};

} // namespace Korvo::Demo
