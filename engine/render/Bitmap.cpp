/*
 * Keeps an RGBA pixel image in an SDL surface and loads, saves, copies and edits it. Painting may
 * have been deferred, so the methods that touch pixels call Realise first, which runs the stored
 * painter once. Fill and Blit raise the version themselves, while SetPixel leaves that to its
 * caller.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>
#include <cstring>

#include "engine/Log.h"

namespace Engine
{

namespace
{
uint32_t NextId()
{
	static std::atomic<uint32_t> next{1};
	return next++;
}

uint8_t* PixelAt(SDL_Surface* surface, int x, int y)
{
	// Rows are `pitch` bytes apart, which may be more than width * 4. The position is not checked,
	// so callers clip first.
	return static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
}
} // namespace

Bitmap::Bitmap(int width, int height) : m_id(NextId())
{
	m_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
	if (!m_surface)
	{
		// The image shrinks to 1x1 instead of having no surface; Width and Height read the surface
		// and then report 1.
		Log::Error(std::string("cannot allocate an image: ") + SDL_GetError());
		m_surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
	}
	SDL_FillRect(m_surface, nullptr, 0);
}

Bitmap::~Bitmap()
{
	SDL_FreeSurface(m_surface);
}

std::shared_ptr<Bitmap> Bitmap::FromSurface(SDL_Surface* surface)
{
	if (!surface)
		return nullptr;
	SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
	if (!converted)
	{
		Log::Error(std::string("cannot convert an image: ") + SDL_GetError());
		return nullptr;
	}
	auto bitmap = std::make_shared<Bitmap>(converted->w, converted->h);
	// Copied row by row because the two surfaces may differ in pitch. The passed surface stays the
	// caller's to free; only the converted one is freed here.
	for (int y = 0; y < converted->h; ++y)
		std::memcpy(PixelAt(bitmap->m_surface, 0, y), PixelAt(converted, 0, y), static_cast<size_t>(converted->w) * 4);
	SDL_FreeSurface(converted);
	return bitmap;
}

std::shared_ptr<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path)
{
	SDL_Surface* surface = IMG_Load(path.string().c_str());
	if (!surface)
	{
		Log::Error("cannot read image '" + path.string() + "': " + IMG_GetError());
		return nullptr;
	}
	auto bitmap = FromSurface(surface);
	SDL_FreeSurface(surface);
	return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const
{
	Realise();
	std::error_code error;
	// An error in making the directories is not reported here; it shows when the file itself
	// cannot be written.
	if (path.has_parent_path())
		std::filesystem::create_directories(path.parent_path(), error);
	if (IMG_SavePNG(m_surface, path.string().c_str()) != 0)
	{
		Log::Error("cannot write image '" + path.string() + "': " + IMG_GetError());
		return false;
	}
	return true;
}

std::shared_ptr<Bitmap> Bitmap::Copy() const
{
	auto copy = std::make_shared<Bitmap>(Width(), Height());
	// Blit realises this image first, so the copy holds finished pixels and no painter. It has an
	// id of its own.
	copy->Blit(*this, 0, 0);
	return copy;
}

int Bitmap::Width() const
{
	return m_surface->w;
}

int Bitmap::Height() const
{
	return m_surface->h;
}

Color32 Bitmap::GetPixel(int x, int y) const
{
	// A painter may itself read and write pixels through these methods: Realise empties m_painter
	// before running it, so the nested call does nothing.
	Realise();
	if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
		return {};
	const uint8_t* p = PixelAt(m_surface, x, y);
	return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Color32 colour)
{
	// Does not raise the version, so that a loop over many pixels can end with a single Touch.
	Realise();
	if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
		return;
	uint8_t* p = PixelAt(m_surface, x, y);
	p[0] = colour.r;
	p[1] = colour.g;
	p[2] = colour.b;
	p[3] = colour.a;
}

void Bitmap::Fill(Color32 colour)
{
	Realise();
	for (int y = 0; y < m_surface->h; ++y)
		for (int x = 0; x < m_surface->w; ++x)
			SetPixel(x, y, colour);
	Touch();
}

void Bitmap::Blit(const Bitmap& source, int x, int y)
{
	Realise();
	source.Realise();
	// Clips to the target. With x = -3, a source 10 wide and a target 20 wide, left is 0 and right
	// 7, so 7 pixels are copied starting at source column 3. Rows are clipped the same way.
	const int left = std::max(0, x);
	const int right = std::min(m_surface->w, x + source.Width());
	if (left >= right)
		return;
	for (int row = std::max(0, y); row < std::min(m_surface->h, y + source.Height()); ++row)
		std::memcpy(PixelAt(m_surface, left, row), PixelAt(source.m_surface, left - x, row - y),
		            static_cast<size_t>(right - left) * 4);
	Touch();
}

} // namespace Engine
