/*
 * Builds a one-bit mask from a layer number at each call. The numbers come from Layers, whose
 * first use also names the layers, so no set-up call is needed before these. Wall, layer 8, gives
 * 1 << 8 = 256.
 */
#include "game/combat/common/Masks.h"

#include "engine/LayerMask.h"
#include "game/combat/common/Layers.h"

namespace
{
int Bit(int layer)
{
	return static_cast<int>(Engine::LayerMask::Bit(layer));
}
} // namespace

int Masks::Default()
{
	return Bit(Layers::Default());
}
int Masks::TransparentFX()
{
	return Bit(Layers::TransparentFX());
}
int Masks::IgnoreRaycast()
{
	return Bit(Layers::IgnoreRaycast());
}
int Masks::Water()
{
	return Bit(Layers::Water());
}
int Masks::UI()
{
	return Bit(Layers::UI());
}
int Masks::Player1()
{
	return Bit(Layers::Player1());
}
int Masks::Player2()
{
	return Bit(Layers::Player2());
}
int Masks::Player3()
{
	return Bit(Layers::Player3());
}
int Masks::Wall()
{
	return Bit(Layers::Wall());
}
int Masks::DropItem()
{
	return Bit(Layers::DropItem());
}
int Masks::AllPlayer()
{
	// With the team layers 6, 7 and 10 this is 64 + 128 + 1024 = 1216.
	return Player1() | Player2() | Player3();
}
