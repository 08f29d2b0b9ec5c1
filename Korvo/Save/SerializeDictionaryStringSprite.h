#pragma once

#include <memory>
#include <string>

#include "Korvo/Save/SerializableDictionary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace Korvo
{

/// A sprite as the stored form keeps it: by its name, found again among the registered atlases
/// when read (null when no atlas has it).
struct SpriteStorage
{
	std::string data;

	static SpriteStorage Store(const std::shared_ptr<const Engine::Sprite>& sprite)
	{
		return {sprite ? sprite->name : std::string()};
	}
	std::shared_ptr<const Engine::Sprite> Value() const
	{
		return data.empty() ? nullptr : Engine::SpriteAtlas::FindSprite(data);
	}
};

template <class Json> void to_json(Json& json, const SpriteStorage& storage)
{
	json = storage.data;
}

template <class Json> void from_json(const Json& json, SpriteStorage& storage)
{
	json.get_to(storage.data);
}

/// Sprites by text key.
using SerializeDictionaryStringSprite =
    SerializableDictionary<std::string, std::shared_ptr<const Engine::Sprite>, SpriteStorage>;

} // namespace Korvo
