#pragma once

namespace Korvo
{

/// The framework library a tool path leads into (Reference::GetPath).
enum class eLibraryType
{
	DB = 0,
	Art = 1,
	Template = 2,
};

} // namespace Korvo
