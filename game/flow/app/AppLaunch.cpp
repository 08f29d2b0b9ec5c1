/*
 * Hides the panel's object as it wakes, raising the static test flag first if a test run was
 * requested.
 */
#include "game/flow/app/AppLaunch.h"

#include "engine/GameObject.h"

bool AppLaunch::IsActive() const
{
	return GetGameObject()->IsActiveInHierarchy();
}

void AppLaunch::OnRunHandler()
{
	GetGameObject()->SetActive(false);
}

void AppLaunch::OnTestHandler()
{
	TEST_ENABLED = true;
	GetGameObject()->SetActive(false);
}

void AppLaunch::Awake()
{
	if (testModeRequested)
		OnTestHandler();
	else
		OnRunHandler();
}
