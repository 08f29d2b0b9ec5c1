/*
 * Opens and starts new user data before publishing it, so the getters never return it half-opened.
 */
#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo::UserData
{

void ExampleUserDataManager::Initialize()
{
	auto userData = std::make_shared<ExampleUserDatas>();
	userData->Open();
	userData->Start();
	_userData = std::move(userData);
}

} // namespace Korvo::UserData
