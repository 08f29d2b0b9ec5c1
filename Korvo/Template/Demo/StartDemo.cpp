/*
 * Brings the demo up in one pass when its object wakes; the managers are initialised in sequence
 * and the first game phase is set after them.
 */
#include "Korvo/Template/Demo/StartDemo.h"

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/States/GameStateManager.h"
#include "Korvo/Template/Demo/ExampleLocalizeManager.h"
#include "Korvo/Template/Demo/ExamplePoolManager.h"
#include "Korvo/Template/Demo/GameSampleReadyState.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo::Demo
{

void StartDemo::Awake()
{
	KorvoContext::Initialize();
	UserData::ExampleUserDataManager::Initialize();
	// UserData() can give null; the day check is then skipped and the boot goes on.
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->CheckNewDay();
	ExampleLocalizeManager::Instance()->Initialize();
	ExamplePoolManager::Instance()->Initialize();
	GameStateManager::Instance()->SetNextStateImmediately<GameSampleReadyState>();
}

} // namespace Korvo::Demo
