/*
 * Replays a draw list through SDL_RenderGeometry and caches the textures its commands need.
 * Execute walks the commands in order, switching the clip rectangle when it changes and asking
 * TextureFor for each bitmap's texture, which is rebuilt when the bitmap's version differs. A
 * lookup stamps the entry with the frame counter; EndFrame advances that counter and destroys
 * stale entries, so it must be called once per frame for the cache to shrink.
 */
#include "engine/render/RenderBackend.h"

#include <SDL.h>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace Engine
{

// Execute reinterprets the vertex array as SDL_Vertex without copying, so size and field offsets
// have to agree.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "a draw vertex must match the renderer's vertex");
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace
{
// Age limit for an unused texture. The comparison in EndFrame is strict, so removal comes at the
// 121st EndFrame after the last use.
constexpr uint64_t kKeepFrames = 120;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Bitmap& bitmap, TextureVariant variant)
{
	SDL_Surface* source = bitmap.Surface();
	SDL_Surface* pixels = source;
	if (variant == TextureVariant::Silhouette)
	{
		pixels = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32);
		if (!pixels)
			return nullptr;
		for (int y = 0; y < source->h; ++y)
		{
			const uint8_t* from = static_cast<const uint8_t*>(source->pixels) + y * source->pitch;
			uint8_t* to = static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch;
			for (int x = 0; x < source->w; ++x)
			{
				// White pixels with the source's alpha let the vertex colour alone decide the
				// shade. The copy assumes four bytes per source pixel with alpha in the last.
				to[x * 4 + 0] = to[x * 4 + 1] = to[x * 4 + 2] = 255;
				to[x * 4 + 3] = from[x * 4 + 3];
			}
		}
	}
	SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
	if (pixels != source)
		SDL_FreeSurface(pixels);
	if (!texture)
	{
		Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
		return nullptr;
	}
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	return texture;
}
} // namespace

RenderBackend::~RenderBackend()
{
	// The renderer is not owned and must still exist here, because SDL frees a renderer's textures
	// along with it.
	for (auto& [key, entry] : m_textures)
		SDL_DestroyTexture(entry.texture);
}

SDL_Texture* RenderBackend::TextureFor(const std::shared_ptr<const Bitmap>& bitmap, TextureVariant variant)
{
	// The shift leaves a single bit for the variant, so its values must be 0 or 1: bitmap 5 takes
	// keys 10 and 11.
	const uint64_t key = (static_cast<uint64_t>(bitmap->Id()) << 1) | static_cast<uint64_t>(variant);
	Entry& entry = m_textures[key];
	// A failed creation leaves a null texture in the entry, so the next lookup tries again.
	if (!entry.texture || entry.version != bitmap->Version())
	{
		if (entry.texture)
			SDL_DestroyTexture(entry.texture);
		entry.texture = MakeTexture(m_renderer, *bitmap, variant);
		entry.version = bitmap->Version();
		entry.source = bitmap;
	}
	entry.lastUsed = m_frame;
	return entry.texture;
}

void RenderBackend::Clear(Color colour)
{
	const Color32 c = Color32::From(colour);
	SDL_RenderSetClipRect(m_renderer, nullptr);
	SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
	SDL_RenderClear(m_renderer);
}

void RenderBackend::Execute(const DrawList& list)
{
	const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
	const int vertexCount = static_cast<int>(list.Vertices().size());
	std::optional<ClipRect> currentClip;
	SDL_RenderSetClipRect(m_renderer, nullptr);
	// Untextured shapes take the renderer's draw blend mode, which is opaque until set: their
	// alpha would be written into the frame instead of blended.
	SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
	for (const DrawList::Command& command : list.Commands())
	{
		if (command.order.clip != currentClip)
		{
			currentClip = command.order.clip;
			if (currentClip)
			{
				const SDL_Rect rect{currentClip->x, currentClip->y, currentClip->width, currentClip->height};
				SDL_RenderSetClipRect(m_renderer, &rect);
			}
			else
				SDL_RenderSetClipRect(m_renderer, nullptr);
		}
		SDL_Texture* texture = command.texture ? TextureFor(command.texture, command.variant) : nullptr;
		// Drawing with a null texture would show an untextured shape in the picture's place, so
		// the command is dropped instead.
		if (command.texture && !texture)
			continue;
		SDL_RenderGeometry(m_renderer, texture, vertices, vertexCount, list.Indices().data() + command.firstIndex,
		                   static_cast<int>(command.indexCount));
	}
	SDL_RenderSetClipRect(m_renderer, nullptr);
}

void RenderBackend::EndFrame()
{
	++m_frame;
	for (auto it = m_textures.begin(); it != m_textures.end();)
	{
		if (it->second.source.expired() || m_frame - it->second.lastUsed > kKeepFrames)
		{
			SDL_DestroyTexture(it->second.texture);
			it = m_textures.erase(it);
		}
		else
			++it;
	}
}

} // namespace Engine
