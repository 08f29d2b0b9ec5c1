#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The named sorting layers, back to front. "Default" is always there; a project lists its own
/// layers once at start-up.
class SortingLayer
{
public:
	static constexpr const char* kDefault = "Default";

	/// Replaces the layer list; "Default" is put first when missing.
	static void SetLayers(std::vector<std::string> names);
	static const std::vector<std::string>& Layers();
	/// The drawing rank of a layer (0 = back). An unknown name is logged once and ranks as
	/// "Default".
	static int GetLayerValueFromName(std::string_view name);
	static bool IsValid(std::string_view name);
};

} // namespace Engine
