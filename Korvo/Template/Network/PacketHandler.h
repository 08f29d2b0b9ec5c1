#pragma once

#include <functional>
#include <variant>

#include "Korvo/Template/Network/PacketResult.h"
#include "Korvo/Template/Network/PacketResultError.h"

namespace Korvo::Demo
{

/// The forms a packet handler takes: a result handler of one, two or three results, or an error
/// handler. A handler is called only with a send of its own form.
using RES_Packet1 = std::function<void(const PacketResultPtr&)>;
using RES_Packet2 = std::function<void(const PacketResultPtr&, const PacketResultPtr&)>;
using RES_Packet3 = std::function<void(const PacketResultPtr&, const PacketResultPtr&, const PacketResultPtr&)>;
using RES_PacketError = std::function<void(const PacketResultError&)>;

using PacketHandler = std::variant<RES_Packet1, RES_Packet2, RES_Packet3, RES_PacketError>;
/// A stub's handler slot of one form.
using PacketHandlerField = std::variant<RES_Packet1*, RES_Packet2*, RES_Packet3*, RES_PacketError*>;

} // namespace Korvo::Demo
