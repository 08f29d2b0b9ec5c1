#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Korvo
{

/// The storage record of a dictionary whose values are stored wrapped: one field `data`.
template <class T> struct SerializableDictionaryStorage
{
	T data{};

	static SerializableDictionaryStorage Store(const T& value) { return {value}; }
	T Value() const { return data; }
	bool operator==(const SerializableDictionaryStorage&) const = default;
};

template <class Json, class T> void to_json(Json& json, const SerializableDictionaryStorage<T>& storage)
{
	json = Json{{"data", storage.data}};
}

template <class Json, class T> void from_json(const Json& json, SerializableDictionaryStorage<T>& storage)
{
	json.at("data").get_to(storage.data);
}

/// A dictionary that enumerates in insertion order and is stored as two parallel arrays, `m_keys` and `m_values`.
/// Values keep their address for the dictionary's life (replacing a value assigns in place), so indexes may hold
/// pointers to them. The arrays exist only between `OnBeforeSerialize` and the next `OnAfterDeserialize`.
///
/// `Stored` is the type of `m_values`: the value itself, or a storage record made by `Stored::Store(value)` and
/// read by `stored.Value()` for values the stored form cannot hold as they are (arrays, references to assets).
template <class K, class V, class Stored = V> class SerializableDictionary
{
public:
	using Entry = std::pair<K, V>;
	template <class T> using Storage = SerializableDictionaryStorage<T>;

	SerializableDictionary() = default;
	SerializableDictionary(const SerializableDictionary& other) { CopyFrom(other); }
	SerializableDictionary& operator=(const SerializableDictionary& other)
	{
		if (this != &other)
			CopyFrom(other);
		return *this;
	}
	SerializableDictionary(SerializableDictionary&&) noexcept = default;
	SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;

	/// Clears this dictionary and copies every entry of the other, later keys overwriting earlier ones.
	void CopyFrom(const SerializableDictionary& other)
	{
		Clear();
		for (const auto& [key, value] : other)
			Set(key, value);
	}

	size_t Count() const { return m_entries.size(); }
	bool Empty() const { return m_entries.empty(); }
	void Clear()
	{
		m_entries.clear();
		m_index.clear();
	}

	template <class Key> bool ContainsKey(const Key& key) const { return m_index.find(key) != m_index.end(); }
	template <class Key> V* Find(const Key& key)
	{
		const auto at = m_index.find(key);
		return at == m_index.end() ? nullptr : &m_entries[at->second].second;
	}
	template <class Key> const V* Find(const Key& key) const
	{
		const auto at = m_index.find(key);
		return at == m_index.end() ? nullptr : &m_entries[at->second].second;
	}

	/// The value under the key, a default value appended first when the key is new.
	V& operator[](const K& key)
	{
		if (V* value = Find(key))
			return *value;
		return Append(key, V{});
	}
	/// Appends the entry unless the key is taken; false (and no change) when it is.
	bool Add(const K& key, V value)
	{
		if (ContainsKey(key))
			return false;
		Append(key, std::move(value));
		return true;
	}
	/// Stores the value under the key: in place when the key exists (its position stays), else at the end.
	V& Set(const K& key, V value)
	{
		if (V* existing = Find(key))
			return *existing = std::move(value);
		return Append(key, std::move(value));
	}

	auto begin() const { return m_entries.begin(); }
	auto end() const { return m_entries.end(); }
	auto begin() { return m_entries.begin(); }
	auto end() { return m_entries.end(); }

	std::vector<K> Keys() const
	{
		std::vector<K> keys;
		keys.reserve(m_entries.size());
		for (const auto& entry : m_entries)
			keys.push_back(entry.first);
		return keys;
	}

	/// Fills both arrays from the entries, in dictionary order.
	void OnBeforeSerialize()
	{
		m_keys.emplace();
		m_values.emplace();
		m_keys->reserve(m_entries.size());
		m_values->reserve(m_entries.size());
		for (const auto& [key, value] : m_entries)
		{
			m_keys->push_back(key);
			m_values->emplace_back();
			SetValue(*m_values, m_values->size() - 1, value);
		}
	}

	/// Rebuilds the entries from both arrays (a repeated key keeps its last value) and drops the arrays.
	/// Missing arrays or arrays of different lengths leave the dictionary as it was and answer false.
	bool OnAfterDeserialize()
	{
		if (!m_keys || !m_values || m_keys->size() != m_values->size())
			return false;
		Clear();
		for (size_t i = 0; i < m_keys->size(); ++i)
			(*this)[(*m_keys)[i]] = GetValue(*m_values, i);
		m_keys.reset();
		m_values.reset();
		return true;
	}

	/// Readers of the arrays as last written by `OnBeforeSerialize`; the default for an index outside them.
	K GetKey(ptrdiff_t index) const { return ReadArray(m_keys, index); }
	V GetValue(ptrdiff_t index) const
	{
		if (!m_values || index < 0 || static_cast<size_t>(index) >= m_values->size())
			return V{};
		return GetValue(*m_values, static_cast<size_t>(index));
	}

	/// Puts the value into the stored array at i.
	static void SetValue(std::vector<Stored>& storage, size_t i, const V& value)
	{
		if constexpr (std::is_same_v<Stored, V>)
			storage[i] = value;
		else
			storage[i] = Stored::Store(value);
	}
	/// The value held by the stored array at i.
	static V GetValue(const std::vector<Stored>& storage, size_t i)
	{
		if constexpr (std::is_same_v<Stored, V>)
			return storage[i];
		else
			return storage[i].Value();
	}

	std::optional<std::vector<K>> m_keys;
	std::optional<std::vector<Stored>> m_values;

private:
	V& Append(const K& key, V value)
	{
		m_index.emplace(key, m_entries.size());
		return m_entries.emplace_back(key, std::move(value)).second;
	}

	template <class T> static T ReadArray(const std::optional<std::vector<T>>& array, ptrdiff_t index)
	{
		if (!array || index < 0 || static_cast<size_t>(index) >= array->size())
			return T{};
		return (*array)[static_cast<size_t>(index)];
	}

	std::deque<Entry> m_entries;
	std::map<K, size_t, std::less<>> m_index;
};

/// A dictionary keyed by text; every table asset keeps its rows in one.
template <class V> using SerializeDictionaryString = SerializableDictionary<std::string, V>;
/// A dictionary keyed by integer; the sheet import keeps a sheet's rows in one.
template <class V> using SerializeDictionaryInt = SerializableDictionary<int, V>;
/// A plain list of serialisable items.
template <class T> using SerializeList = std::vector<T>;

/// The stored form: {"m_keys": [...], "m_values": [...]}.
template <class Json, class K, class V, class S>
void to_json(Json& json, const SerializableDictionary<K, V, S>& dictionary)
{
	Json keys = Json::array();
	Json values = Json::array();
	std::vector<S> stored(1);
	for (const auto& [key, value] : dictionary)
	{
		keys.push_back(key);
		SerializableDictionary<K, V, S>::SetValue(stored, 0, value);
		values.push_back(stored[0]);
	}
	json = Json{{"m_keys", std::move(keys)}, {"m_values", std::move(values)}};
}

/// Throws std::invalid_argument when the arrays differ in length.
template <class Json, class K, class V, class S>
void from_json(const Json& json, SerializableDictionary<K, V, S>& dictionary)
{
	dictionary.m_keys = json.at("m_keys").template get<std::vector<K>>();
	dictionary.m_values = json.at("m_values").template get<std::vector<S>>();
	if (!dictionary.OnAfterDeserialize())
		throw std::invalid_argument("m_keys and m_values differ in length");
}

} // namespace Korvo
