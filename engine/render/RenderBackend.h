#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{

/// Plays draw lists on an SDL renderer, the window's or the offscreen surface's alike, keeping
/// a texture per bitmap (and variant) while it is in use.
class RenderBackend
{
public:
	explicit RenderBackend(SDL_Renderer* renderer) : m_renderer(renderer) {}
	~RenderBackend();
	RenderBackend(const RenderBackend&) = delete;
	RenderBackend& operator=(const RenderBackend&) = delete;

	void Clear(Color colour);
	void Execute(const DrawList& list);
	/// Frees the textures of bitmaps not drawn for a while.
	void EndFrame();

private:
	struct Entry
	{
		SDL_Texture* texture = nullptr;
		uint32_t version = 0;
		uint64_t lastUsed = 0;
		std::weak_ptr<const Bitmap> source;
	};
	SDL_Texture* TextureFor(const std::shared_ptr<const Bitmap>& bitmap, TextureVariant variant);

	SDL_Renderer* m_renderer;
	std::map<uint64_t, Entry> m_textures;
	uint64_t m_frame = 0;
};

} // namespace Engine
