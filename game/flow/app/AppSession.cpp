/*
 * Looks for a newly reached screen-time milestone each frame and logs it.
 */
#include "game/flow/app/AppSession.h"

#include "game/flow/analytics/LOG.h"
#include "game/flow/app/App.h"
#include "game/flow/save/PersistentData.h"

void AppSession::Update()
{
	// The count is read every frame, so the reports stop as soon as it moves past 1.
	if (PersistentData::SESSION_COUNT() != 1)
		return;
	int milestone = 0;
	if (NextMilestone(App::ScreentimeSinceAppStartup(), milestone))
		LOG::FIRST_SESSION_TIME(milestone, milestone);
}
