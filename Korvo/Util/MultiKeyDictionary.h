#pragma once

#include <map>

/// A dictionary of dictionaries: a first key to an inner dictionary from a second key to a value.
template <typename K1, typename K2, typename V> class MultiKeyDictionary
{
public:
	using Inner = std::map<K2, V>;

	/// The inner dictionary of key1, created (empty) when absent.
	Inner& operator[](const K1& key1) { return m_entries[key1]; }
	/// Whether key1 has an inner dictionary holding key2; never creates one.
	bool ContainsKey(const K1& key1, const K2& key2) const
	{
		const auto inner = m_entries.find(key1);
		return inner != m_entries.end() && inner->second.count(key2) != 0;
	}
	bool ContainsKey(const K1& key1) const { return m_entries.count(key1) != 0; }
	size_t Count() const { return m_entries.size(); }

private:
	std::map<K1, Inner> m_entries;
};
