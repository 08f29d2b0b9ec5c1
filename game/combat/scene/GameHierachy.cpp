/*
 * Registers the scene roots by name with the engine's type registry; the static accessors then
 * read the same fields through the singleton.
 */
#include "game/combat/scene/GameHierachy.h"

#include "engine/TypeRegistry.h"

void GameHierachy::RegisterType()
{
	// Each string is the name its field is registered under, independent of the C++ identifier.
	Engine::TypeRegistry::Instance()
	    .Register<GameHierachy>()
	    .Field("unit", &GameHierachy::unit)
	    .Field("dropItem", &GameHierachy::dropItem)
	    .Field("effect", &GameHierachy::effect)
	    .Field("uiWorld", &GameHierachy::uiWorld)
	    .Field("bullet", &GameHierachy::bullet)
	    .Field("blaze", &GameHierachy::blaze)
	    .Field("room", &GameHierachy::room)
	    .Field("canvasPopup", &GameHierachy::canvasPopup)
	    .Field("canvasDamage", &GameHierachy::canvasDamage);
}
