// game/combat/scene: the game scene's managers: camera, input, UI, pools, resources, effects, pause.
#pragma once

/// Makes the combat code known to the engine: its component and settings types (for templates,
/// scenes and settings assets), the pooled templates built in code, the units' buffs, the skill
/// classes units get their skills from, and the names of the game's collision layers, navigation
/// areas and sorting layers.
class CombatRegistry
{
public:
	/// Run at start-up, before the first scene is built; running it again changes nothing.
	static void Register();
};
