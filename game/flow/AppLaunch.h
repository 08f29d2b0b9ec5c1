#pragma once

#include "engine/Component.h"

/// The launch panel of the title screen, from which a developer could start the test mode. It
/// hides itself when it wakes, so the title goes straight on and the test mode stays off.
class AppLaunch : public Engine::Component
{
public:
	/// Whether the game scene gets the developer test panel; once set it holds for the process.
	static inline bool TEST_ENABLED = false;

	/// Whether the panel's object is active; the title waits while it is.
	bool IsActive() const;
	/// A normal run: hides the panel.
	void OnRunHandler();
	/// A test run: sets the test mode and hides the panel.
	void OnTestHandler();

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }
};
