#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/BitmapPainter.h"
#include "engine/render/Sprite.h"

namespace Engine
{

/// A named set of sprites sharing one sheet bitmap. Sprites are drawn in code (Draw, then Pack)
/// or read from a sheet: a PNG plus a JSON file listing each sprite's rectangle, pivot and
/// border. Registered atlases are searched by sprite name.
class SpriteAtlas
{
public:
	explicit SpriteAtlas(std::string name) : m_name(std::move(name)) {}

	const std::string& GetName() const { return m_name; }

	/// A sprite of `width` x `height` pixels; it joins the sheet at Pack. `paint` runs the first
	/// time the sheet's pixels are needed, so it holds by value what it draws with.
	void Draw(std::string spriteName, int width, int height, const std::function<void(BitmapPainter&)>& paint,
	          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f, Vector4 border = {});
	/// Lays every drawn sprite out on one sheet. Nothing can be drawn afterwards.
	void Pack();
	bool IsPacked() const { return m_packed; }

	std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
	const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return m_sprites; }
	const std::shared_ptr<Bitmap>& Sheet() const { return m_sheet; }

	/// Writes `<base>.png` and `<base>.json`, readable by Load.
	bool SaveSheet(const std::filesystem::path& base) const;
	/// Reads "<path>.json" and the image it names, below the resources folder.
	static std::shared_ptr<SpriteAtlas> Load(std::string_view resourcePath);
	/// Builds an atlas from a parsed sheet description and its image; null on bad input, with
	/// the reason in `error`.
	static std::shared_ptr<SpriteAtlas> FromSheet(std::string name, const nlohmann::json& sheet,
	                                              std::shared_ptr<Bitmap> image, std::string* error);

	/// Makes the atlas findable by name and its sprites findable by theirs (the first atlas
	/// registered wins a sprite name two share). Packs it when needed.
	static void Register(std::shared_ptr<SpriteAtlas> atlas);
	static std::shared_ptr<SpriteAtlas> Find(std::string_view name);
	/// Forgets an atlas and the sprite names it brought.
	static void Unregister(std::string_view name);
	static std::shared_ptr<const Sprite> FindSprite(std::string_view spriteName);

private:
	struct Pending
	{
		std::function<void(BitmapPainter&)> paint;
		Sprite sprite;
	};
	void Add(Sprite sprite);

	std::string m_name;
	std::vector<Pending> m_pending;
	std::shared_ptr<Bitmap> m_sheet;
	std::vector<std::shared_ptr<const Sprite>> m_sprites;
	std::map<std::string, size_t, std::less<>> m_byName;
	bool m_packed = false;
};

} // namespace Engine
