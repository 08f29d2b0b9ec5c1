#pragma once

#include <string>
#include <string_view>

namespace Korvo
{

/// A source of localised texts by key.
class ILocalize
{
public:
	virtual ~ILocalize() = default;
	virtual std::string Localize(std::string_view key) = 0;
};

} // namespace Korvo
