/*
 * Records where an object has been and draws the record as a ribbon. LateUpdate drops expired
 * points and adds new ones; Draw works on a copy with the object's present position added as the
 * head. Both rely on m_points being ordered oldest first.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine
{

void TrailRenderer::OnEnable()
{
	Renderer::OnEnable();
	// Old points would otherwise join the place where the object was disabled to the place where
	// it comes back.
	Clear();
}

void TrailRenderer::Clear()
{
	m_points.clear();
}

std::vector<Vector3> TrailRenderer::GetPositions() const
{
	std::vector<Vector3> positions;
	positions.reserve(m_points.size());
	for (const Point& point : m_points)
		positions.push_back(point.position);
	return positions;
}

void TrailRenderer::SetPositions(const std::vector<Vector3>& positions)
{
	m_points.clear();
	for (const Vector3& position : positions)
		m_points.push_back({position, Time::GameTime()});
}

void TrailRenderer::ShiftPositions(Vector3 delta)
{
	for (Point& point : m_points)
		point.position += delta;
}

void TrailRenderer::LateUpdate()
{
	const double now = Time::GameTime();
	std::erase_if(m_points, [&](const Point& point) { return now - point.born > time; });
	const Vector3 here = GetTransform()->GetPosition();
	// Distance is measured from the last kept point, so small moves add up: with a spacing of 0.1,
	// steps of 0.04 in one direction add a point on the third.
	if (emitting && (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= minVertexDistance))
		m_points.push_back({here, now});
}

void TrailRenderer::Draw(RenderContext& context)
{
	std::vector<Vector3> line = GetPositions();
	// Keeps the ribbon attached to the object between kept points.
	line.push_back(GetTransform()->GetPosition());
	// Also keeps the division by `count - 1` below from being a division by zero.
	if (line.size() < 2)
		return;
	const Color tint = EffectiveColor();
	std::vector<DrawVertex> vertices;
	std::vector<int> indices;
	const int count = static_cast<int>(line.size());
	for (int i = 0; i < count; ++i)
	{
		// t runs from the head (1 at the object) to the tail (0 at the oldest point).
		const float t = static_cast<float>(i) / static_cast<float>(count - 1);
		// The direction at a point comes from its two neighbours; at either end the clamped index
		// makes the point its own neighbour, leaving just the one adjoining segment.
		const Vector3 before = line[std::max(0, i - 1)];
		const Vector3 after = line[std::min(count - 1, i + 1)];
		const Vector2 along = Vector2(after - before).Normalized();
		const Vector2 side{-along.y, along.x};
		const float half = (endWidth + (startWidth - endWidth) * t) * 0.5f;
		Color colour = Color::Lerp(endColor, startColor, t);
		colour = {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a};
		const Color32 c = Color32::From(colour);
		vertices.push_back({context.ToPixels(line[i] + Vector3(side * half)), c, {}});
		vertices.push_back({context.ToPixels(line[i] - Vector3(side * half)), c, {}});
		if (i > 0)
		{
			// Every point adds two vertices, so the segment ending at point 2 starts at vertex 2
			// and gives (2,3,4) and (3,5,4).
			const int a = (i - 1) * 2;
			indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
		}
	}
	context.list.AddTriangles(nullptr, TextureVariant::Normal, vertices, indices, Order());
}

} // namespace Engine
