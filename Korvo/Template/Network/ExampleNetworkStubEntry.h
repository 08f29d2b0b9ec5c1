#pragma once

#include "Korvo/Template/Network/ExampleBaseNetworkStub.h"

namespace Korvo::Demo
{

namespace ENTRY_S2C
{
/// The entry connection's stub as its packet set declares it; it has no handler slots yet.
class ExampleStub : public ExampleBaseNetworkStub
{
};
} // namespace ENTRY_S2C

/// The entry connection's stub.
class ExampleNetworkStubEntry : public ENTRY_S2C::ExampleStub
{
};

} // namespace Korvo::Demo
