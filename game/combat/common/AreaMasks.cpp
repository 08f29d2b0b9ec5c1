/*
 * Turns navigation area names into bit masks once and serves them from a static. The first getter
 * call names the game's area and then looks up all four; later calls only read the stored masks.
 */
#include "game/combat/common/AreaMasks.h"

#include "engine/navigation/NavMesh.h"

namespace
{
constexpr int kPlayerArea = 3;

/// No bit for an area nobody named.
int MaskOf(const char* name)
{
	const int area = Engine::NavMesh::GetAreaFromName(name);
	// Area 3 gives 1 << 3 = 8. A negative number or one from 31 up gives 0, which keeps the shift
	// off the sign bit.
	return area >= 0 && area < 31 ? 1 << area : 0;
}
} // namespace

struct AreaMasks::Numbers
{
	int Walkable, NotWalkable, Jump, Player;
};

void AreaMasks::DefineNames()
{
	Engine::NavMesh::SetAreaName(kPlayerArea, "Player");
}

const AreaMasks::Numbers& AreaMasks::Get()
{
	static const Numbers numbers = []
	{
		DefineNames();
		return Numbers{MaskOf("Walkable"), MaskOf("Not Walkable"), MaskOf("Jump"), MaskOf("Player")};
	}();
	return numbers;
}

int AreaMasks::Walkable()
{
	return Get().Walkable;
}
int AreaMasks::NotWalkable()
{
	return Get().NotWalkable;
}
int AreaMasks::Jump()
{
	return Get().Jump;
}
int AreaMasks::Player()
{
	return Get().Player;
}
