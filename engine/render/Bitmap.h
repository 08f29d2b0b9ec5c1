#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "engine/render/Color32.h"

struct SDL_Surface;

namespace Engine
{

/// An RGBA image in memory (rows from the top, 8 bits per channel, straight alpha): atlas sheets,
/// rendered text, captured frames. The renderer makes a texture of it when drawn and makes it
/// again when the version changes.
class Bitmap
{
public:
	/// A transparent image; sizes below 1 become 1.
	Bitmap(int width, int height);
	~Bitmap();
	Bitmap(const Bitmap&) = delete;
	Bitmap& operator=(const Bitmap&) = delete;

	/// A copy of any surface, converted to this layout.
	static std::shared_ptr<Bitmap> FromSurface(SDL_Surface* surface);
	/// A PNG file; null (and logged) when it cannot be read.
	static std::shared_ptr<Bitmap> LoadPng(const std::filesystem::path& path);
	bool SavePng(const std::filesystem::path& path) const;
	std::shared_ptr<Bitmap> Copy() const;

	int Width() const;
	int Height() const;
	/// Unique for the life of the process; with the version it names the pixels' state.
	uint32_t Id() const { return m_id; }
	uint32_t Version() const { return m_version; }
	/// Call after changing pixels so drawn copies are refreshed.
	void Touch() { ++m_version; }

	/// Pixel access by column and row from the top-left; out-of-range reads give transparent.
	Color32 GetPixel(int x, int y) const;
	void SetPixel(int x, int y, Color32 colour);
	void Fill(Color32 colour);
	/// Copies `source` with its top-left corner at (x, y), replacing what is there.
	void Blit(const Bitmap& source, int x, int y);
	SDL_Surface* Surface() const
	{
		Realise();
		return m_surface;
	}
	/// Leaves the pixels to `paint`, run the first time anything reads or changes them: a sheet
	/// of sprites drawn in code costs nothing in a run that never shows it.
	void PaintLater(std::function<void(Bitmap&)> paint) { m_painter = std::move(paint); }

private:
	void Realise() const
	{
		if (m_painter)
			std::exchange(m_painter, nullptr)(const_cast<Bitmap&>(*this));
	}

	SDL_Surface* m_surface = nullptr;
	mutable std::function<void(Bitmap&)> m_painter;
	uint32_t m_id;
	uint32_t m_version = 1;
};

} // namespace Engine
