#pragma once

#include <utility>

namespace Korvo
{

/// A key and a value.
template <typename K, typename V> struct KeyValueData
{
	KeyValueData() = default;
	KeyValueData(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}
	K Key{};
	V Value{};
};

} // namespace Korvo
