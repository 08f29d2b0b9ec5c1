/*
 * Gathers the triangles of a pass into shared vertex and index arrays, with one command per
 * accepted draw that points at its run of indices. AddQuad and AddConvex only build triangles and
 * hand them to AddTriangles, so its checks apply to them as well. Sort moves the commands alone,
 * which keeps every firstIndex valid. Clear empties the three arrays together because they refer
 * to each other by position.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine
{

ClipRect ClipRect::Intersect(const ClipRect& other) const
{
	const int left = std::max(x, other.x), top = std::max(y, other.y);
	const int right = std::min(x + width, other.x + other.width);
	const int bottom = std::min(y + height, other.y + other.height);
	// Rectangles that miss each other give size zero, not a negative one: x 0, width 10 against x
	// 20, width 5 has left 20 and right 10, so width 0. AddTriangles skips a draw with such a
	// clip.
	return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void DrawList::Clear()
{
	m_vertices.clear();
	m_indices.clear();
	m_commands.clear();
}

void DrawList::AddTriangles(std::shared_ptr<const Bitmap> texture, TextureVariant variant,
                            std::span<const DrawVertex> vertices, std::span<const int> indices, const DrawOrder& order)
{
	if (vertices.empty() || indices.size() < 3 || (order.clip && (order.clip->width <= 0 || order.clip->height <= 0)))
		return;
	const int base = static_cast<int>(m_vertices.size());
	m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
	Command command{std::move(texture),
	                variant,
	                order,
	                static_cast<uint32_t>(m_commands.size()),
	                static_cast<uint32_t>(m_indices.size()),
	                0};
	// Indices come in relative to the caller's span and are stored relative to the whole list:
	// with 4 vertices already held, index 2 becomes 6.
	for (int index : indices)
		if (index >= 0 && index < static_cast<int>(vertices.size()))
			m_indices.push_back(base + index);
	command.indexCount = static_cast<uint32_t>(m_indices.size()) - command.firstIndex;
	m_commands.push_back(std::move(command));
}

void DrawList::AddQuad(std::shared_ptr<const Bitmap> texture, TextureVariant variant, const Vector2 corners[4],
                       const Vector2 uvs[4], Color32 color, const DrawOrder& order)
{
	if (color.a == 0)
		return;
	const DrawVertex vertices[4] = {{corners[0], color, uvs[0]},
	                                {corners[1], color, uvs[1]},
	                                {corners[2], color, uvs[2]},
	                                {corners[3], color, uvs[3]}};
	static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
	AddTriangles(std::move(texture), variant, vertices, kIndices, order);
}

void DrawList::AddConvex(std::span<const Vector2> points, Color32 color, const DrawOrder& order)
{
	if (points.size() < 3 || color.a == 0)
		return;
	std::vector<DrawVertex> vertices;
	std::vector<int> indices;
	vertices.reserve(points.size());
	for (Vector2 p : points)
		vertices.push_back({p, color, {}});
	// Five points give the triangles (0,1,2), (0,2,3) and (0,3,4).
	for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
		indices.insert(indices.end(), {0, i, i + 1});
	AddTriangles(nullptr, TextureVariant::Normal, vertices, indices, order);
}

void DrawList::Sort()
{
	std::stable_sort(m_commands.begin(), m_commands.end(),
	                 [](const Command& a, const Command& b)
	                 {
		                 if (a.order.queue != b.order.queue)
			                 return a.order.queue < b.order.queue;
		                 if (a.order.layer != b.order.layer)
			                 return a.order.layer < b.order.layer;
		                 if (a.order.order != b.order.order)
			                 return a.order.order < b.order.order;
		                 if (a.order.depth != b.order.depth)
			                 return a.order.depth > b.order.depth;
		                 // The sequence is the command's position when it was added, so ties keep
		                 // that order even if the list is sorted again.
		                 return a.sequence < b.sequence;
	                 });
}

} // namespace Engine
