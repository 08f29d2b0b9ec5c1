#pragma once

#include <vector>

#include "Korvo/Save/SerializableDictionary.h"
#include "Korvo/Save/SerializeColor.h"

namespace Korvo
{

/// The storage record of a dictionary of colour arrays: the stored form cannot nest an array in
/// the values array, so each array is wrapped in a record.
struct ColorArrayStorage : SerializableDictionaryStorage<std::vector<SerializeColor>>
{
	static ColorArrayStorage Store(const std::vector<SerializeColor>& value)
	{
		ColorArrayStorage storage;
		storage.data = value;
		return storage;
	}
};

/// Colour arrays by name, stored wrapped.
template <class K>
using SerializeDictionaryColorArray = SerializableDictionary<K, std::vector<SerializeColor>, ColorArrayStorage>;

} // namespace Korvo
