/*
 * Appends collider and receiver pairs to a list; a pair added twice is listed twice.
 */
#include "game/combat/scene/OverlapStay2DManager.h"

void OverlapStay2DManager::Add(ICollision2DReceiver* receiver, Engine::Collider2D* collider)
{
	collision2DReceivers.push_back({collider, receiver});
}
