#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Color32.h"

namespace Engine
{

/// One vertex in screen pixels (origin top-left, y down) with a colour and texture coordinates;
/// laid out like the renderer's own vertex so a list goes to it without conversion.
struct DrawVertex
{
	Vector2 position;
	Color32 color;
	Vector2 uv;
};

/// How a texture is read: as it is, or as a flat silhouette (its alpha in white) that the vertex
/// colour tints, for hit flashes.
enum class TextureVariant : uint8_t
{
	Normal,
	Silhouette,
};

/// A screen rectangle in whole pixels (origin top-left).
struct ClipRect
{
	int x = 0;
	int y = 0;
	int width = 0;
	int height = 0;
	ClipRect Intersect(const ClipRect& other) const;
	bool operator==(const ClipRect&) const = default;
};

/// Where a draw goes among the others: by sorting layer, then order, then depth (farther
/// first), then in the order it was added.
struct DrawOrder
{
	/// The default render queue, that of see-through materials.
	static constexpr int kDefaultQueue = 3000;

	int layer = 0;
	int order = 0;
	float depth = 0.0f;
	std::optional<ClipRect> clip;
	/// Drawn before everything of a higher queue, whatever its layer and order.
	int queue = kDefaultQueue;
};

/// The triangles of one pass (a camera's world, the screen overlay, the developer panels),
/// built each frame and handed to the renderer.
class DrawList
{
public:
	struct Command
	{
		std::shared_ptr<const Bitmap> texture; // none for flat colour
		TextureVariant variant = TextureVariant::Normal;
		DrawOrder order;
		uint32_t sequence = 0;
		uint32_t firstIndex = 0;
		uint32_t indexCount = 0;
	};

	void Clear();
	/// Triangles with indices into `vertices`.
	void AddTriangles(std::shared_ptr<const Bitmap> texture, TextureVariant variant,
	                  std::span<const DrawVertex> vertices, std::span<const int> indices, const DrawOrder& order);
	/// A quad from four corners in order (bottom-left, top-left, top-right, bottom-right on
	/// screen) with matching texture coordinates.
	void AddQuad(std::shared_ptr<const Bitmap> texture, TextureVariant variant, const Vector2 corners[4],
	             const Vector2 uvs[4], Color32 color, const DrawOrder& order);
	/// A convex polygon as a fan from its first point, flat colour.
	void AddConvex(std::span<const Vector2> points, Color32 color, const DrawOrder& order);
	/// Orders the commands for drawing (stable).
	void Sort();

	const std::vector<DrawVertex>& Vertices() const { return m_vertices; }
	const std::vector<int>& Indices() const { return m_indices; }
	const std::vector<Command>& Commands() const { return m_commands; }
	bool Empty() const { return m_commands.empty(); }

private:
	std::vector<DrawVertex> m_vertices;
	std::vector<int> m_indices;
	std::vector<Command> m_commands;
};

} // namespace Engine
