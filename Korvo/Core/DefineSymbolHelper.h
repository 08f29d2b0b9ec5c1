#pragma once

#include <string>
#include <string_view>

namespace Korvo
{

/// Edits lists of build symbols kept in one text, separated by ";" ("DEV;LOG"). Symbols are compared whole, so
/// "A" is not found inside "AB"; empty entries (";;") are dropped.
class DefineSymbolHelper
{
public:
	/// The list with the symbol added at the end, or unchanged (but for empty entries) when it holds it already.
	static std::string AddSymbolName(std::string_view target, std::string_view symbol);
	/// The list without any entry equal to the symbol.
	static std::string RemoveSymbolName(std::string_view target, std::string_view symbol);

	// The program has no build settings to change: these three answer as a player build does.
	static void ApplySymbol(std::string_view /*symbol*/) {}
	static std::string GetSymbolNames() { return {}; }
	static bool IsSymbolName(std::string_view /*name*/) { return false; }
};

} // namespace Korvo
