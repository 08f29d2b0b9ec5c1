/*
 * Boots the demo in dependency order: the user data opens before the localisation that reads the
 * saved language, and the pools exist before the first phase leads to screens that spawn from
 * them.
 */
#include "Korvo/Template/Demo/StartDemo.h"

#include "Korvo/GameStateManager.h"
#include "Korvo/KorvoContext.h"
#include "Korvo/Template/Demo/ExampleLocalizeManager.h"
#include "Korvo/Template/Demo/ExamplePoolManager.h"
#include "Korvo/Template/Demo/GameSampleReadyState.h"
#include "Korvo/Template/ExampleUserDataManager.h"

namespace Korvo::Demo
{

void StartDemo::Awake()
{
	KorvoContext::Initialize();
	UserData::ExampleUserDataManager::Initialize();
	ExampleLocalizeManager::Instance()->Initialize();
	ExamplePoolManager::Instance()->Initialize();
	GameStateManager::Instance()->SetNextStateImmediately<GameSampleReadyState>();
}

} // namespace Korvo::Demo
