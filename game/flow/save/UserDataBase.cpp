/*
 * Supplies the base entry's import, which only handles null, and logging.
 */
#include "game/flow/save/UserDataBase.h"

#include "engine/Log.h"

void UserDataBase::OnImport(const IUserData* entry)
{
	if (!entry)
		Initialize();
}

void UserDataBase::Log(std::string_view text)
{
	Engine::Log::Info(text);
}
