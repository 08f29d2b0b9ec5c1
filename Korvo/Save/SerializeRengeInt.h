#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/math/RangeInt.h"

namespace Korvo
{

/// An integer range that survives JSON and the asset format. "langth" is the stored field name of
/// the length, kept so stored data still reads.
struct SerializeRengeInt
{
	int start = 0;
	int langth = 0;

	constexpr SerializeRengeInt() = default;
	constexpr SerializeRengeInt(int start_, int length) : start(start_), langth(length) {}
	constexpr SerializeRengeInt(Engine::RangeInt range) : start(range.start), langth(range.length) {}

	constexpr operator Engine::RangeInt() const { return {start, langth}; }
	constexpr bool operator==(const SerializeRengeInt&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeRengeInt& range)
{
	json = Json{{"start", range.start}, {"langth", range.langth}};
}

template <class Json> void from_json(const Json& json, SerializeRengeInt& range)
{
	range.start = JsonConvertHelper::IntFromJson(json.at("start"));
	range.langth = JsonConvertHelper::IntFromJson(json.at("langth"));
}

} // namespace Korvo
