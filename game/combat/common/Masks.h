#pragma once

/// One bit per collision layer (1 shifted left by the layer's number), for queries and filters.
class Masks
{
public:
	static int Default();
	static int TransparentFX();
	static int IgnoreRaycast();
	static int Water();
	static int UI();
	static int Player1();
	static int Player2();
	static int Player3();
	static int Wall();
	static int DropItem();
	/// The three team layers together.
	static int AllPlayer();
};
