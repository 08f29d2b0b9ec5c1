#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Korvo
{

/// A sample record of the serialisation layer: one integer and one text.
struct MyClass
{
	int i = 0;
	std::string str;

	bool operator==(const MyClass&) const = default;
};

template <class Json> void to_json(Json& json, const MyClass& value)
{
	json = Json{{"i", value.i}, {"str", value.str}};
}

template <class Json> void from_json(const Json& json, MyClass& value)
{
	json.at("i").get_to(value.i);
	json.at("str").get_to(value.str);
}

} // namespace Korvo
