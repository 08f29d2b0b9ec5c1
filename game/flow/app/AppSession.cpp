#include "game/flow/AppSession.h"

#include "game/flow/App.h"
#include "game/flow/LOG.h"
#include "game/flow/PersistentData.h"

void AppSession::Update()
{
	if (PersistentData::SESSION_COUNT() != 1)
		return;
	int milestone = 0;
	if (NextMilestone(App::ScreentimeSinceAppStartup(), milestone))
		LOG::FIRST_SESSION_TIME(milestone, milestone);
}
