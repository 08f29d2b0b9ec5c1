/*
 * Keeps one program-wide table of layer names, indexed by layer number, and translates between
 * names, numbers and bit masks. It starts with the engine's names and returns to them on a reset.
 */
#include "engine/LayerMask.h"

#include <array>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine
{

namespace
{
using Names = std::array<std::string, LayerMask::kLayerCount>;

Names EngineNames()
{
	Names names;
	names[LayerMask::kDefault] = "Default";
	names[LayerMask::kTransparentFX] = "TransparentFX";
	names[LayerMask::kIgnoreRaycast] = "Ignore Raycast";
	names[LayerMask::kWater] = "Water";
	names[LayerMask::kUI] = "UI";
	return names;
}

Names& LayerNames()
{
	// Built on first use, so it is ready whenever the first caller arrives.
	static Names names = EngineNames();
	return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
	// Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
	if (name.empty())
		return -1;
	const Names& names = LayerNames();
	for (int layer = 0; layer < kLayerCount; ++layer)
		if (names[layer] == name)
			return layer;
	return -1;
}

const std::string& LayerMask::LayerToName(int layer)
{
	static const std::string none;
	return layer >= 0 && layer < kLayerCount ? LayerNames()[layer] : none;
}

bool LayerMask::SetLayerName(int layer, std::string name)
{
	if (layer < 0 || layer >= kLayerCount)
	{
		Log::Error("layer " + std::to_string(layer) + " does not exist (0 to 31)");
		return false;
	}
	// Giving a layer its present name again is allowed. An empty name finds no other layer, so
	// several can be unnamed.
	if (const int other = NameToLayer(name); other >= 0 && other != layer)
	{
		Log::Error("layer name '" + name + "' is already layer " + std::to_string(other));
		return false;
	}
	// Names are the game's set-up; tests that name layers leave none behind.
	static const bool resetWithRuntime = (Runtime::Instance().AddResetHook(ResetNames), true);
	(void)resetWithRuntime;
	LayerNames()[layer] = std::move(name);
	return true;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
	uint32_t mask = 0;
	for (std::string_view name : names)
	{
		const int layer = NameToLayer(name);
		if (layer < 0)
			Log::Warning("no layer is named '" + std::string(name) + "'");
		// Bit(-1) is 0, so an unknown name leaves the mask unchanged; "Default" and "UI" give 1 |
		// 32 = 33.
		mask |= Bit(layer);
	}
	return mask;
}

void LayerMask::ResetNames()
{
	LayerNames() = EngineNames();
}

} // namespace Engine
