#pragma once

#include "engine/Component.h"

/// The launch panel of the title screen, from which a developer starts the test mode. It hides
/// itself when it wakes, so the title goes straight on: with a normal run in the game, with a
/// test run when the program was started in the test mode (`korvo-game --test-mode`).
class AppLaunch : public Engine::Component
{
public:
	/// Whether the game scene gets the developer test panel; once set it holds for the process.
	static inline bool TEST_ENABLED = false;
	/// Set by the command line: the panel takes the test run when it wakes.
	static inline bool testModeRequested = false;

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
