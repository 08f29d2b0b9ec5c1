#pragma once

#include <string>
#include <string_view>

namespace Korvo
{

/// Slashes at the end of resource folders.
class SoundPlayerStringEx
{
public:
	/// The path with "/" appended unless it ends in one.
	static std::string AddSlash(std::string_view path);
	/// The path with one trailing "/" removed.
	static std::string RemoveSlash(std::string_view path);
};

} // namespace Korvo
