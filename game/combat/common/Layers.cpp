/*
 * Looks up the collision layers' numbers by name once and serves them from a static struct. The
 * first getter call names the game's layers before the lookups, since a name must be known to the
 * engine before it can be found; later calls only read the stored numbers.
 */
#include "game/combat/common/Layers.h"

#include "engine/LayerMask.h"
#include "game/combat/common/Team.h"

namespace
{
// These must differ from each other and from the team numbers; 10 is skipped here because the
// third team's layer has it.
constexpr int kWall = 8;
constexpr int kDropItem = 9;
constexpr int kLocation = 11;
} // namespace

struct Layers::Numbers
{
	int Default, TransparentFX, IgnoreRaycast, Water, UI, Player1, Player2, Player3, Wall, DropItem, Location;
};

void Layers::DefineNames()
{
	using Engine::LayerMask;
	// The cast makes a team's number its layer number as well, so changing a value in Team moves
	// that layer.
	LayerMask::SetLayerName(static_cast<int>(Team::Player1), "Player1");
	LayerMask::SetLayerName(static_cast<int>(Team::Player2), "Player2");
	LayerMask::SetLayerName(static_cast<int>(Team::Player3), "Player3");
	LayerMask::SetLayerName(kWall, "Wall");
	LayerMask::SetLayerName(kDropItem, "DropItem");
	LayerMask::SetLayerName(kLocation, "Location");
}

const Layers::Numbers& Layers::Get()
{
	static const Numbers numbers = []
	{
		DefineNames();
		const auto layer = [](const char* name) { return Engine::LayerMask::NameToLayer(name); };
		// The values are matched to the fields by position and all are int, so a swapped pair
		// would still compile; keep the order of Numbers.
		return Numbers{layer("Default"), layer("TransparentFX"), layer("Ignore Raycast"), layer("Water"),
		               layer("UI"),      layer("Player1"),       layer("Player2"),        layer("Player3"),
		               layer("Wall"),    layer("DropItem"),      layer("Location")};
	}();
	return numbers;
}

int Layers::Default()
{
	return Get().Default;
}
int Layers::TransparentFX()
{
	return Get().TransparentFX;
}
int Layers::IgnoreRaycast()
{
	return Get().IgnoreRaycast;
}
int Layers::Water()
{
	return Get().Water;
}
int Layers::UI()
{
	return Get().UI;
}
int Layers::Player1()
{
	return Get().Player1;
}
int Layers::Player2()
{
	return Get().Player2;
}
int Layers::Player3()
{
	return Get().Player3;
}
int Layers::Wall()
{
	return Get().Wall;
}
int Layers::DropItem()
{
	return Get().DropItem;
}
int Layers::Location()
{
	return Get().Location;
}
