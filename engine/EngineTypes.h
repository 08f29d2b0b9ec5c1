#pragma once

namespace Engine
{

/// Makes the engine's own components known to the type registry, each under its simple name
/// ("BoxCollider2D", "RectTransform") with the fields a template or scene document may set; the
/// table of names is in Resources/README.md. Enumerations are written by the names of their values.
class EngineTypes
{
public:
	/// Run by the program (AppRunner) and the tests before templates are read; running it again
	/// changes nothing.
	static void Register();
};

} // namespace Engine
