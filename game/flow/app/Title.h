#pragma once

#include "Korvo/Singletons/MonoSingletonWithCreate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/flow/app/AppLaunch.h"

/// The title step: brings the services up, counts the app session, reports the launch and moves
/// on to the game scene.
class Title : public Korvo::MonoSingletonWithCreate<Title>
{
public:
	/// How long, in seconds of the machine's clock, the title waits for the analytics service
	/// before the game goes on without it; what is sent meanwhile waits in the service client.
	/// (Headless frames run faster than the clock, so frames would not measure a service's answer.)
	static inline double serviceWaitSeconds = 10.0;

	/// The launch panel of the title scene, when it has one.
	Engine::Ref<AppLaunch> appLaunch;

	void Init();

private:
	Engine::Routine TitleRoutine();
	/// Waits for the analytics service to be ready, at most serviceWaitSeconds.
	Engine::Routine WaitForAnalyticsService();
};
