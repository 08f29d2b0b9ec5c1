#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine
{

/// Names of the 32 object layers. The engine names its own few; a game names the rest at
/// start-up. A layer's number is what objects, collision rules and query masks use.
class LayerMask
{
public:
	static constexpr int kLayerCount = 32;
	static constexpr int kDefault = 0;
	static constexpr int kTransparentFX = 1;
	static constexpr int kIgnoreRaycast = 2;
	static constexpr int kWater = 4;
	static constexpr int kUI = 5;
	static constexpr uint32_t kEverything = 0xFFFFFFFFu;

	/// The layer of that name, or -1.
	static int NameToLayer(std::string_view name);
	/// The name of a layer; empty for an unnamed or invalid one.
	static const std::string& LayerToName(int layer);
	/// Names a layer; an invalid number or a name another layer has is refused and logged.
	static bool SetLayerName(int layer, std::string name);
	/// The mask with the bit of each named layer; an unknown name is logged and adds nothing.
	static uint32_t GetMask(std::initializer_list<std::string_view> names);
	static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
	/// Back to the engine's own names only.
	static void ResetNames();
};

} // namespace Engine
