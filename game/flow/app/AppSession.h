#pragma once

#include "game/flow/analytics/MilestoneSession.h"

/// On the application object in the first app session: sends "FIRST_SESSION_TIME" as the app's
/// screen time passes each milestone. Once the first session is over it does nothing.
class AppSession : public MilestoneSession
{
protected:
	void Update() override;
};
