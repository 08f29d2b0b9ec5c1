/*
 * Routes an import to Copy for a record of the same class; a null or foreign one ends in
 * Initialize instead.
 */
#include "Korvo/Template/UserData/ExampleUserDataBase.h"

#include "engine/Log.h"

namespace Korvo::UserData
{

void ExampleUserDataBase::Import(const IUserData* record)
{
	const auto* other = dynamic_cast<const ExampleUserDataBase*>(record);
	if (other && IsSameKind(*other))
		Copy(*other);
	else
		Initialize();
}

void ExampleUserDataBase::Log(std::string_view text)
{
	Engine::Log::Info(text);
}

} // namespace Korvo::UserData
