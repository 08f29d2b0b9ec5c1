#include "Korvo/DB/Tools/CodeGenConstants.h"

#include <algorithm>
#include <cassert>

namespace Korvo
{

std::string CodeGenConstants::Fill(std::string_view text, std::initializer_list<Value> values)
{
	std::string filled;
	filled.reserve(text.size());
	for (size_t at = 0; at < text.size();)
	{
		const size_t open = text.find("${", at);
		const size_t close = open == std::string_view::npos ? open : text.find('}', open);
		if (close == std::string_view::npos)
		{
			filled.append(text.substr(at));
			break;
		}
		filled.append(text.substr(at, open - at));
		const std::string_view name = text.substr(open + 2, close - open - 2);
		const auto value =
		    std::find_if(values.begin(), values.end(), [name](const Value& item) { return item.first == name; });
		assert(value != values.end() && "a template blank without a value");
		filled.append(value != values.end() ? value->second : text.substr(open, close + 1 - open));
		at = close + 1;
	}
	return filled;
}

} // namespace Korvo
