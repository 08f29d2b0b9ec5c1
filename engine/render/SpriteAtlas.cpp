/*
 * Builds sprite atlases and keeps the registry through which sprites are found by name. An atlas
 * is filled either by Draw calls that Pack later lays out on one sheet, or by FromSheet from a
 * finished image and its JSON description, which Load reads from the resources. Both ways store
 * sprites through Add and leave the atlas marked as packed, closed to further drawing. Register
 * packs an atlas if needed and publishes its sprites, and Unregister withdraws them.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Engine
{

namespace
{
constexpr int kPadding = 2;

struct Registry
{
	std::vector<std::shared_ptr<SpriteAtlas>> atlases;
	// The transparent comparison lets FindSprite look up a string_view without building a string.
	std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
};

Registry& Atlases()
{
	static Registry registry;
	return registry;
}

// A missing field counts as success and leaves `out` untouched, so the caller fills in its
// defaults beforehand. On failure `error` is set, and `out` may already hold the numbers before
// the bad one.
bool ReadFloats(const nlohmann::json& sprite, const char* field, float* out, size_t count, std::string* error)
{
	const auto found = sprite.find(field);
	if (found == sprite.end())
		return true;
	if (!found->is_array() || found->size() != count)
	{
		*error = std::string("sprite field '") + field + "' needs " + std::to_string(count) + " numbers";
		return false;
	}
	for (size_t i = 0; i < count; ++i)
	{
		if (!(*found)[i].is_number() || !std::isfinite((*found)[i].get<float>()))
		{
			*error = std::string("sprite field '") + field + "' holds something that is not a number";
			return false;
		}
		out[i] = (*found)[i].get<float>();
	}
	return true;
}
} // namespace

// Only queues the sprite: `paint` is kept for later, so whatever it refers to must still exist
// when the sheet is painted. The position in the rectangle stays 0, 0 until Pack chooses one.
void SpriteAtlas::Draw(std::string spriteName, int width, int height, const std::function<void(BitmapPainter&)>& paint,
                       Vector2 pivot, float pixelsPerUnit, Vector4 border)
{
	if (m_packed)
	{
		Log::Error("atlas '" + m_name + "' is packed; sprite '" + spriteName + "' was not added");
		return;
	}
	Sprite sprite;
	sprite.name = std::move(spriteName);
	// At least one pixel each way, so no sprite has an empty rectangle.
	sprite.rect = {0, 0, static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
	sprite.pivot = pivot;
	sprite.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
	sprite.border = border;
	m_pending.push_back({paint, std::move(sprite)});
}

void SpriteAtlas::Pack()
{
	if (m_packed)
		return;
	m_packed = true;
	const auto width = [](const Pending& item) { return static_cast<int>(item.sprite.rect.width); };
	const auto height = [](const Pending& item) { return static_cast<int>(item.sprite.rect.height); };
	// Shelves: tallest first, left to right, a new shelf when a row is full.
	std::stable_sort(m_pending.begin(), m_pending.end(),
	                 [&](const Pending& a, const Pending& b) { return height(a) > height(b); });
	int area = 0, widest = 0;
	for (const Pending& item : m_pending)
	{
		area += (width(item) + kPadding) * (height(item) + kPadding);
		widest = std::max(widest, width(item) + kPadding * 2);
	}
	// A roughly square sheet with 30% spare area for gaps. Four sprites of 100 by 100 count as 4 *
	// 102 * 102 = 41616 pixels, times 1.3 and rooted gives 233. Two fit in a row, the third starts
	// a shelf at y 104, and the sheet ends up 233 by 206.
	const int sheetWidth = std::max({widest, 64, static_cast<int>(std::ceil(std::sqrt(area * 1.3)))});
	int x = kPadding, y = kPadding, shelf = 0;
	for (Pending& item : m_pending)
	{
		// `widest` includes the padding on both sides, so even the widest sprite fits at the start
		// of a shelf and the first one never opens a second.
		if (x + width(item) + kPadding > sheetWidth)
		{
			x = kPadding;
			y += shelf + kPadding;
			shelf = 0;
		}
		item.sprite.rect.x = static_cast<float>(x);
		item.sprite.rect.y = static_cast<float>(y);
		x += width(item) + kPadding;
		shelf = std::max(shelf, height(item));
	}
	m_sheet = std::make_shared<Bitmap>(sheetWidth, y + shelf + kPadding);
	std::vector<std::pair<std::function<void(BitmapPainter&)>, Rect>> paintings;
	for (Pending& item : m_pending)
	{
		// The rectangle is copied here, before the sprite is moved into Add below. A sprite that
		// Add turns down as a duplicate still has its place on the sheet painted.
		paintings.emplace_back(std::move(item.paint), item.sprite.rect);
		item.sprite.bitmap = m_sheet;
		Add(std::move(item.sprite));
	}
	m_pending.clear();
	// The closure owns the paint functions and their places, so it needs neither the emptied
	// pending list nor the atlas when it runs.
	m_sheet->PaintLater(
	    [paintings = std::move(paintings)](Bitmap& sheet)
	    {
		    for (const auto& [paint, place] : paintings)
		    {
			    // Each sprite is painted in a bitmap of its own size, so its painter counts from
			    // its own corner and cannot draw over a neighbour.
			    Bitmap pixels(static_cast<int>(place.width), static_cast<int>(place.height));
			    BitmapPainter painter(pixels);
			    paint(painter);
			    sheet.Blit(pixels, static_cast<int>(place.x), static_cast<int>(place.y));
		    }
	    });
}

void SpriteAtlas::Add(Sprite sprite)
{
	if (m_byName.count(sprite.name))
	{
		Log::Warning("atlas '" + m_name + "' holds sprite '" + sprite.name + "' twice; the first one is kept");
		return;
	}
	// The size before the push is the index the sprite is about to get. Sprites are only ever
	// appended here, which keeps stored indices valid.
	m_byName.emplace(sprite.name, m_sprites.size());
	m_sprites.push_back(std::make_shared<const Sprite>(std::move(sprite)));
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const
{
	const auto found = m_byName.find(spriteName);
	return found == m_byName.end() ? nullptr : m_sprites[found->second];
}

// Writes the fields that FromSheet and Load read back. The endings are appended rather than
// swapped in, so a base of "ui.big" gives "ui.big.png" and "ui.big.json". The description is
// written only once the image has been saved.
bool SpriteAtlas::SaveSheet(const std::filesystem::path& base) const
{
	if (!m_sheet)
		return false;
	nlohmann::json sprites = nlohmann::json::array();
	for (const auto& sprite : m_sprites)
		sprites.push_back({{"name", sprite->name},
		                   {"rect", {sprite->rect.x, sprite->rect.y, sprite->rect.width, sprite->rect.height}},
		                   {"pivot", {sprite->pivot.x, sprite->pivot.y}},
		                   {"pixelsPerUnit", sprite->pixelsPerUnit},
		                   {"border", {sprite->border.x, sprite->border.y, sprite->border.z, sprite->border.w}}});
	std::filesystem::path image = base;
	image += ".png";
	std::filesystem::path description = base;
	description += ".json";
	if (!m_sheet->SavePng(image))
		return false;
	std::ofstream out(description);
	out << nlohmann::json{{"image", image.filename().string()}, {"sprites", sprites}}.dump(1, '\t') << "\n";
	return static_cast<bool>(out);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromSheet(std::string name, const nlohmann::json& sheet,
                                                    std::shared_ptr<Bitmap> image, std::string* error)
{
	// sheet.end() stands for both a sheet that is not an object and one without the key, so one
	// comparison below covers the two cases.
	const auto sprites = sheet.is_object() ? sheet.find("sprites") : sheet.end();
	if (!image || sprites == sheet.end() || !sprites->is_array())
	{
		*error = "a sheet needs an image and a 'sprites' array";
		return nullptr;
	}
	auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
	for (const nlohmann::json& entry : *sprites)
	{
		if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
		{
			*error = "every sprite needs a 'name'";
			return nullptr;
		}
		Sprite sprite;
		sprite.name = entry["name"].get<std::string>();
		float rect[4] = {-1, -1, -1, -1}, pivot[2] = {0.5f, 0.5f}, border[4] = {}, ppu[1] = {100.0f};
		if (!entry.contains("rect"))
		{
			*error = "sprite '" + sprite.name + "' has no 'rect'";
			return nullptr;
		}
		if (!ReadFloats(entry, "rect", rect, 4, error) || !ReadFloats(entry, "pivot", pivot, 2, error) ||
		    !ReadFloats(entry, "border", border, 4, error))
			return nullptr;
		if (entry.contains("pixelsPerUnit"))
		{
			// Written as a negated comparison so that NaN is refused along with zero and negative
			// values.
			if (!entry["pixelsPerUnit"].is_number() || !(entry["pixelsPerUnit"].get<float>() > 0.0f))
			{
				*error = "sprite '" + sprite.name + "' has a 'pixelsPerUnit' that is not a positive number";
				return nullptr;
			}
			ppu[0] = entry["pixelsPerUnit"].get<float>();
		}
		// A rectangle may touch the image's edge: in an image 64 wide, x 32 with width 32 is
		// accepted and width 33 is refused.
		if (rect[0] < 0 || rect[1] < 0 || rect[2] < 1 || rect[3] < 1 || rect[0] + rect[2] > image->Width() ||
		    rect[1] + rect[3] > image->Height())
		{
			*error = "sprite '" + sprite.name + "' lies outside its image";
			return nullptr;
		}
		sprite.bitmap = image;
		sprite.rect = {rect[0], rect[1], rect[2], rect[3]};
		sprite.pivot = {pivot[0], pivot[1]};
		sprite.border = {border[0], border[1], border[2], border[3]};
		sprite.pixelsPerUnit = ppu[0];
		atlas->Add(std::move(sprite));
	}
	atlas->m_sheet = std::move(image);
	// Makes the Pack call in Register return at once. Otherwise it would replace the loaded sheet
	// with a blank one, as nothing is pending.
	atlas->m_packed = true;
	return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view resourcePath)
{
	const std::string path(resourcePath);
	const auto sheet = Resources::LoadJson(path);
	if (!sheet)
	{
		Log::Error("sprite atlas '" + path + "' not found");
		return nullptr;
	}
	const auto file = Resources::Find(path);
	const std::string imageName = sheet->is_object() && sheet->value("image", nlohmann::json()).is_string()
	                                  ? (*sheet)["image"].get<std::string>()
	                                  : std::string();
	const std::filesystem::path imagePath = file->parent_path() / imageName;
	// The image must be a bare file name in the description's own folder: "art/ui.png" is refused
	// because its last part, "ui.png", differs from the whole.
	if (imageName.empty() || imageName.find("..") != std::string::npos || imagePath.filename() != imageName)
	{
		Log::Error("sprite atlas '" + path + "' names no image beside it");
		return nullptr;
	}
	std::string error;
	auto atlas = FromSheet(std::filesystem::path(path).filename().string(), *sheet, Bitmap::LoadPng(imagePath), &error);
	if (!atlas)
		Log::Error("sprite atlas '" + path + "': " + error);
	return atlas;
}

// An atlas already registered under the same name is replaced. A sprite name held by another atlas
// stays with that atlas, since emplace does not overwrite.
void SpriteAtlas::Register(std::shared_ptr<SpriteAtlas> atlas)
{
	if (!atlas)
		return;
	atlas->Pack();
	Unregister(atlas->GetName());
	Registry& registry = Atlases();
	for (const auto& sprite : atlas->Sprites())
		registry.sprites.emplace(sprite->name, sprite);
	registry.atlases.push_back(std::move(atlas));
}

void SpriteAtlas::Unregister(std::string_view name)
{
	Registry& registry = Atlases();
	const auto atlas = Find(name);
	if (!atlas)
		return;
	// Compares the sprite itself, not just its name, because the entry may belong to another atlas
	// that registered the name first.
	for (const auto& sprite : atlas->Sprites())
		if (const auto found = registry.sprites.find(sprite->name);
		    found != registry.sprites.end() && found->second == sprite)
			registry.sprites.erase(found);
	std::erase(registry.atlases, atlas);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Find(std::string_view name)
{
	for (const auto& atlas : Atlases().atlases)
		if (atlas->GetName() == name)
			return atlas;
	return nullptr;
}

std::shared_ptr<const Sprite> SpriteAtlas::FindSprite(std::string_view spriteName)
{
	const auto& sprites = Atlases().sprites;
	const auto found = sprites.find(spriteName);
	return found == sprites.end() ? nullptr : found->second;
}

} // namespace Engine
