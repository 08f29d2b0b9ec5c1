#pragma once

/// The collision layers by name, looked up when the class is first used. The three team layers
/// carry the numbers of the teams; the game names its own layers with DefineNames.
class Layers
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
	static int Location();

	/// True when every bit of layer2 is also in layer1.
	static bool Has(int layer1, int layer2) { return (layer1 & layer2) == layer2; }
	/// Names the game's layers in the engine (Player1 6, Player2 7, Wall 8, DropItem 9, Player3 10,
	/// Location 11); the start-up runs it, and so does the first use of this class.
	static void DefineNames();

private:
	struct Numbers;
	static const Numbers& Get();
};
