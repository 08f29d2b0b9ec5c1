/*
 * Ranks layer names by their position in one process-wide list and remembers which unknown names
 * were already reported. Ranks hold only for the current list, so SetLayers belongs before any
 * draw order is computed.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace Engine
{

namespace
{
std::vector<std::string>& Names()
{
	static std::vector<std::string> names{SortingLayer::kDefault};
	return names;
}

std::set<std::string, std::less<>>& Reported()
{
	static std::set<std::string, std::less<>> reported;
	return reported;
}
} // namespace

void SortingLayer::SetLayers(std::vector<std::string> names)
{
	if (std::find(names.begin(), names.end(), kDefault) == names.end())
		names.insert(names.begin(), kDefault);
	Names() = std::move(names);
	// Forgetting the reports lets a name that is unknown to the new list be logged again.
	Reported().clear();
}

const std::vector<std::string>& SortingLayer::Layers()
{
	return Names();
}

bool SortingLayer::IsValid(std::string_view name)
{
	const auto& names = Names();
	return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name)
{
	const auto& names = Names();
	const auto found = std::find(names.begin(), names.end(), name);
	if (found != names.end())
		return static_cast<int>(found - names.begin());
	// insert reports true only for a name not yet in the set, which limits the warning to one per
	// name.
	if (Reported().insert(std::string(name)).second)
		Log::Warning("unknown sorting layer '" + std::string(name) + "'; drawn on \"Default\"");
	// This recursion ends because the list always holds the default layer. Its rank need not be 0:
	// in a list of "Back", "Default" it is 1.
	return GetLayerValueFromName(kDefault);
}

} // namespace Engine
