#pragma once

#include <string>

#include "Korvo/Template/Network/ExampleBaseNetworkStub.h"

namespace Korvo::Demo
{

namespace GAME_S2C
{
/// The game connection's stub as its packet set declares it; it has no handler slots yet.
class Stub : public ExampleBaseNetworkStub
{
};
} // namespace GAME_S2C

/// The game connection's stub.
class ExampleNetworkStubGame : public GAME_S2C::Stub
{
public:
	std::string CurMethodName;
};

} // namespace Korvo::Demo
