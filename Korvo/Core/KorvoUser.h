#pragma once

#include <string>

#include "engine/FieldCodec.h"

namespace Korvo
{

/// Whose texts a localised text is: the app's own (the Client context) or the framework's (the
/// Core context).
enum class KorvoUser
{
	User = 1,
	Core = 2,
};

} // namespace Korvo

namespace Engine
{

/// Written as "User" or "Core", or as the number 1 or 2.
template <> struct FieldCodec<Korvo::KorvoUser>
{
	static bool Read(const nlohmann::json& value, Korvo::KorvoUser& out, FieldReader&, std::string& error)
	{
		if (value == "User" || value == 1)
			out = Korvo::KorvoUser::User;
		else if (value == "Core" || value == 2)
			out = Korvo::KorvoUser::Core;
		else
			return Detail::Expected("\"User\" or \"Core\"", value, error);
		return true;
	}
};

} // namespace Engine
