/*
 * Takes the program from the title to the game in one coroutine. It starts the services, waits a
 * limited time for analytics, loads the stored data, sets up event logging, waits for the launch
 * panel to close, records the launch and then runs the game scene. The order matters: the launch
 * events need the loaded data and the logging module, and the session count must be updated before
 * the session flags are read.
 */
#include "game/flow/app/Title.h"

#include <memory>

#include "Korvo/Services/FacebookManager.h"
#include "Korvo/Services/FirebaseManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game/flow/analytics/AnalyticsManager.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/analytics/LogEventFirebaseModule.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/analytics/LogText.h"
#include "game/flow/analytics/USER_PROPERTY.h"
#include "game/flow/analytics/VolatileData.h"
#include "game/flow/app/App.h"
#include "game/flow/app/AppSession.h"
#include "game/flow/app/Game.h"
#include "game/flow/save/PersistentData.h"

void Title::Init()
{
	LogEventSystem::Print("Scene", "Title", Engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
	StartCoroutine(TitleRoutine());
}

Engine::Routine Title::WaitForAnalyticsService()
{
	// Measured against a start time, not a sum of frame times: begun at 100.0 with a limit of 10,
	// the wait ends in the first frame at or after 110.0. A service that is ready already costs no
	// frame at all.
	const double started = Engine::Time::WallClockSeconds();
	while (!Korvo::FirebaseManager::Instance()->IsInitialized())
	{
		// Neither initialised nor still checking means the check has ended without success, so
		// further waiting would only delay the game.
		if (!Korvo::FirebaseManager::Instance()->IsChecking())
		{
			Engine::Log::Warning("the analytics service is unavailable; the game goes on without analytics");
			co_return;
		}
		if (Engine::Time::WallClockSeconds() - started >= serviceWaitSeconds)
		{
			Engine::Log::Warning("the analytics service is not ready after " + LogText::Number(serviceWaitSeconds) +
			                     " s; the game goes on, and analytics wait for the service (they are dropped if it "
			                     "never becomes ready)");
			co_return;
		}
		co_await Engine::WaitFrame();
	}
}

Engine::Routine Title::TitleRoutine()
{
	Korvo::FacebookManager::Instance()->Initialize();
	Korvo::FirebaseManager::Instance()->Initialize();
	co_await WaitForAnalyticsService();

	{
		// The braces end this transaction before the routine goes on, so it is not held open
		// across the waits below.
		Engine::PreferencesTransaction transaction;
		PersistentData::Initialize();
	}
	VolatileData::Initialize();
	LogEventSystem::Initialize({"YES", "NO"});
	LogEventSystem::AddModule(std::make_shared<LogEventFirebaseModule>());

	// A title without a launch panel passes straight through; otherwise the panel is looked at
	// once a frame until it is inactive.
	while (appLaunch && appLaunch->IsActive())
		co_await Engine::WaitFrame();

	AnalyticsManager::Instance();
	{
		// The session count and the first-launch flags are one launch.
		Engine::PreferencesTransaction transaction;
		// Has to come before the questions below, which depend on the count including this launch.
		PersistentData::UpdateSession();
		if (PersistentData::SECOND_SESSION())
			LOG::SECOND_SESSION_START();
		if (PersistentData::FIRST_SESSION())
			if (App* app = App::Instance())
				app->GetGameObject()->AddComponent<AppSession>();
		if (!PersistentData::IS_POSSIBLE_BOT_INIT())
		{
			// The stored flag keeps later launches from sending this starting value again.
			PersistentData::IS_POSSIBLE_BOT_INIT(true);
			USER_PROPERTY::IS_POSSIBLE_BOT(LOG::NOT_APPLYED);
		}
		FTUE::REPORT_IF_FIRST(LOG_VALUES::_01_Player_Launched_Game);
	}

	// The run is set up by the callback, since the Game object exists only once its scene has been
	// built.
	App::Run("Game", [] { Game::Instance()->Init(); });
}
