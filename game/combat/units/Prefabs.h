#pragma once

#include <string>
#include <string_view>

/// Monster template names and the unit rows they stand for, used when a room's placed monsters
/// are turned into location data.
class Prefabs
{
public:
	/// The part of `s` before its first blank ("Monster_Elite_002 (3)" gives "Monster_Elite_002").
	static std::string StripSurfix(std::string_view s);
	/// The unit key of a monster template name, after StripSurfix; empty text for any other name.
	static std::string Convert(std::string_view name);
};
