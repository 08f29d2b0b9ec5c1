/*
 * Gives the engine the list of sorting layers, then looks up each layer's value once and serves it
 * from a static. The list must be set before the lookups, which is why the first getter call does
 * both.
 */
#include "game/combat/common/SortingLayers.h"

#include "engine/render/SortingLayer.h"

struct SortingLayers::Numbers
{
	int Default, Ground, Unit, Prop;
};

void SortingLayers::DefineNames()
{
	// A new layer needs an entry here, a field in Numbers and a lookup at the same position in
	// Get.
	Engine::SortingLayer::SetLayers({"Default", "Ground", "Unit", "Prop"});
}

const SortingLayers::Numbers& SortingLayers::Get()
{
	static const Numbers numbers = []
	{
		DefineNames();
		const auto value = [](const char* name) { return Engine::SortingLayer::GetLayerValueFromName(name); };
		return Numbers{value("Default"), value("Ground"), value("Unit"), value("Prop")};
	}();
	return numbers;
}

int SortingLayers::Default()
{
	return Get().Default;
}
int SortingLayers::Ground()
{
	return Get().Ground;
}
int SortingLayers::Unit()
{
	return Get().Unit;
}
int SortingLayers::Prop()
{
	return Get().Prop;
}
