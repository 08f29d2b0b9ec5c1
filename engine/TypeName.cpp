/*
 * Cuts the type's name out of a compiler-written function signature and joins its parts with dots,
 * or returns the signature unchanged when it has no "T = ".
 */
#include "engine/TypeName.h"

namespace Engine::Detail
{

std::string DottedTypeName(std::string_view signature)
{
	// GCC writes "[with T = X; ...]", Clang "[T = X]".
	const size_t start = signature.find("T = ");
	if (start == std::string_view::npos)
		return std::string(signature);
	std::string_view name = signature.substr(start + 4);
	name = name.substr(0, name.find_first_of(";]"));
	std::string dotted;
	dotted.reserve(name.size());
	while (!name.empty())
	{
		if (name.starts_with("{anonymous}::") || name.starts_with("(anonymous namespace)::"))
		{
			// Drops the trailing "::" too, so "Engine::{anonymous}::Pool" becomes "Engine.Pool"
			// without a doubled dot.
			name.remove_prefix(name.find("::") + 2);
			continue;
		}
		if (name.starts_with("::"))
		{
			dotted.push_back('.');
			name.remove_prefix(2);
			continue;
		}
		dotted.push_back(name.front());
		name.remove_prefix(1);
	}
	return dotted;
}

} // namespace Engine::Detail
