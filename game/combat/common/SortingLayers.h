#pragma once

/// Drawing ranks of the sorting layers by name, looked up when the class is first used. The game
/// lists its layers, back to front, with DefineNames.
class SortingLayers
{
public:
	static int Default();
	static int Ground();
	static int Unit();
	static int Prop();

	/// Lists "Default", "Ground", "Unit" and "Prop", back to front; the start-up runs it, and so
	/// does the first use of this class.
	static void DefineNames();

private:
	struct Numbers;
	static const Numbers& Get();
};
