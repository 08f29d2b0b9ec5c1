#pragma once

/// Makes the combat code known to the engine: its component and settings types (for templates,
/// scenes and settings assets) and the names of the game's collision layers and navigation areas.
class CombatRegistry
{
public:
	/// Run at start-up, before the first scene is built; running it again changes nothing.
	static void Register();
};
