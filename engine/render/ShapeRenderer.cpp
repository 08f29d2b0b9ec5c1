/*
 * Builds a box as one convex polygon and round shapes as triangle lists, both in pixels. Draw
 * picks the shape; circles and sectors share DrawRound and differ only in start angle and sweep.
 * Points are made in local space, then pass through the object's transform and the camera, so the
 * object's rotation and scale apply.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine
{

void ShapeRenderer::Draw(RenderContext& context)
{
	switch (shape)
	{
	case Shape::Box:
	{
		const Transform* transform = GetTransform();
		const Vector2 h = size * 0.5f;
		const Vector2 corners[4] = {context.ToPixels(transform->TransformPoint(Vector2{-h.x, -h.y})),
		                            context.ToPixels(transform->TransformPoint(Vector2{-h.x, h.y})),
		                            context.ToPixels(transform->TransformPoint(Vector2{h.x, h.y})),
		                            context.ToPixels(transform->TransformPoint(Vector2{h.x, -h.y}))};
		context.list.AddConvex(corners, Color32::From(EffectiveColor()), Order());
		break;
	}
	case Shape::Circle:
		DrawRound(context, 0.0f, 360.0f);
		break;
	case Shape::Sector:
		// Angles count from +x, so the arc is centred on 90 degrees: an arcDegrees of 90 covers 45
		// to 135.
		DrawRound(context, 90.0f - arcDegrees * 0.5f, arcDegrees);
		break;
	}
}

void ShapeRenderer::DrawRound(RenderContext& context, float startDegrees, float sweepDegrees)
{
	sweepDegrees = std::clamp(sweepDegrees, 0.0f, 360.0f);
	if (sweepDegrees <= 0.0f)
		return;
	const Transform* transform = GetTransform();
	const float outer = size.x * 0.5f;
	const float inner = std::clamp(innerRadius, 0.0f, 1.0f) * outer;
	// segments counts the edges of a full circle, so a 90 degree sweep at 48 gets 12 steps. Narrow
	// sweeps still get 3.
	const int steps = std::max(3, static_cast<int>(std::ceil(std::max(3, segments) * sweepDegrees / 360.0f)));
	std::vector<DrawVertex> vertices;
	std::vector<int> indices;
	const Color32 colour = Color32::From(EffectiveColor());
	const auto point = [&](float radius, int step)
	{
		const float angle = (startDegrees + sweepDegrees * static_cast<float>(step) / static_cast<float>(steps)) *
		                    3.14159265358979f / 180.0f;
		return context.ToPixels(transform->TransformPoint(Vector2{std::cos(angle) * radius, std::sin(angle) * radius}));
	};
	if (inner <= 0.0f)
	{
		vertices.push_back({context.ToPixels(transform->GetPosition()), colour, {}});
		for (int i = 0; i <= steps; ++i)
			vertices.push_back({point(outer, i), colour, {}});
		// Vertex 0 is the centre and rim point i sits at index i + 1, so each triangle joins the
		// centre to two neighbouring rim points.
		for (int i = 1; i <= steps; ++i)
			indices.insert(indices.end(), {0, i, i + 1});
	}
	else
	{
		for (int i = 0; i <= steps; ++i)
		{
			vertices.push_back({point(outer, i), colour, {}});
			vertices.push_back({point(inner, i), colour, {}});
		}
		// Outer points have even indices and inner ones odd. Each step fills the quad between two
		// pairs: step 1 uses triangles 2, 3, 4 and 3, 5, 4.
		for (int i = 0; i < steps; ++i)
		{
			const int a = i * 2;
			indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
		}
	}
	context.list.AddTriangles(nullptr, TextureVariant::Normal, vertices, indices, Order());
}

} // namespace Engine
