#pragma once

namespace Korvo
{

/// Makes the framework core known to the engine: its settings assets and its components (for templates, scenes
/// and settings assets). The user contexts of the localisation live with the tables and register through
/// KorvoUserContextAdmin::RegisterTypes.
class KorvoTypes
{
public:
	/// Run at start-up, before the first scene is built; running it again changes nothing.
	static void Register();
};

} // namespace Korvo
