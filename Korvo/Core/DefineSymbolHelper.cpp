/*
 * Both edits split the text into views, change the list of views and join it again, which is how
 * empty entries disappear. The views point into the caller's texts, so those must outlive the
 * edit; Join copies them into a new string.
 */
#include "Korvo/Core/DefineSymbolHelper.h"

#include <algorithm>
#include <vector>

namespace Korvo
{

namespace
{
std::vector<std::string_view> Split(std::string_view list)
{
	std::vector<std::string_view> symbols;
	for (size_t start = 0; start <= list.size();)
	{
		// With no separator left, find gives npos and min turns it into the end of the text.
		const size_t end = std::min(list.find(';', start), list.size());
		if (end > start)
			symbols.push_back(list.substr(start, end - start));
		// In "A;;B" the pieces are 0 to 1, the empty 2 to 2, and 3 to 4; then start is 5, past the
		// size 4, and the loop ends.
		start = end + 1;
	}
	return symbols;
}

std::string Join(const std::vector<std::string_view>& symbols)
{
	std::string list;
	for (const std::string_view symbol : symbols)
	{
		if (!list.empty())
			list += ';';
		list += symbol;
	}
	return list;
}
} // namespace

std::string DefineSymbolHelper::AddSymbolName(std::string_view target, std::string_view symbol)
{
	std::vector<std::string_view> symbols = Split(target);
	if (!symbol.empty() && std::find(symbols.begin(), symbols.end(), symbol) == symbols.end())
		symbols.push_back(symbol);
	return Join(symbols);
}

std::string DefineSymbolHelper::RemoveSymbolName(std::string_view target, std::string_view symbol)
{
	std::vector<std::string_view> symbols = Split(target);
	std::erase(symbols, symbol);
	return Join(symbols);
}

} // namespace Korvo
