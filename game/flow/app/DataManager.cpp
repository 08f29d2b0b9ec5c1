/*
 * Each call puts a new container in the shared pointer, so a holder of the earlier pointer keeps
 * the old object.
 */
#include "game/flow/app/DataManager.h"

void DataManager::Initialize()
{
	User::Data = std::make_shared<UserData>();
	User::Data->Open();
	User::Data->Patch();
	User::Data->Start();
	User::Data->Save();
}
