/*
 * Swaps tiles on the frame the key goes down, not while it is held.
 */
#include "game/flow/dev/test.h"

#include "engine/input/Input.h"

void test::Update()
{
	if (map && Engine::Input::GetKeyDown(Engine::KeyCode::A))
		map->SwapTile(before.get(), after);
}
