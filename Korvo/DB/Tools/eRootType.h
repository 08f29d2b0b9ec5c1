#pragma once

namespace Korvo
{

/// The root a tool path starts from (Reference::GetPath).
enum class eRootType
{
	AssetKorvo = 0,
	Korvo = 1,
};

} // namespace Korvo
