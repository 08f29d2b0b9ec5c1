/*
 * Adds or strips one trailing slash on a copy of the path: "" becomes "/", and "a//" becomes "a/".
 */
#include "Korvo/Sound/SoundPlayerStringEx.h"

namespace Korvo
{

std::string SoundPlayerStringEx::AddSlash(std::string_view path)
{
	std::string result(path);
	if (!result.ends_with('/'))
		result += '/';
	return result;
}

std::string SoundPlayerStringEx::RemoveSlash(std::string_view path)
{
	if (path.ends_with('/'))
		path.remove_suffix(1);
	return std::string(path);
}

} // namespace Korvo
