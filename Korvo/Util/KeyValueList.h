#pragma once

#include <vector>

#include "Korvo/Util/KeyValueData.h"

namespace Korvo
{

/// A list of key and value records in which keys may repeat; a lookup finds the first.
template <typename K, typename V> class KeyValueList
{
public:
	KeyValueData<K, V>& operator[](int i) { return list.at(static_cast<size_t>(i)); }
	const KeyValueData<K, V>& operator[](int i) const { return list.at(static_cast<size_t>(i)); }
	void Add(K key, V value) { list.emplace_back(std::move(key), std::move(value)); }
	int Count() const { return static_cast<int>(list.size()); }
	/// The value of the first record with this key, or the default.
	V GetValue(const K& key) const
	{
		for (const auto& record : list)
			if (record.Key == key)
				return record.Value;
		return V{};
	}

	std::vector<KeyValueData<K, V>> list;
};

} // namespace Korvo
