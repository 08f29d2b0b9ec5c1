#pragma once

/// Registers the game screens' pieces: the floating texts' types (their templates are data under
/// "Prefab/Pooled/UI/"), the result and upgrade popups' templates, and the icon atlas.
class GameUIRegistry
{
public:
	static void Register();
};
