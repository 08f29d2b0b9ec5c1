#pragma once

#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine
{

/// What a room gives to build its navigation mesh from, in world coordinates on the XY plane:
/// walkable regions (with their navigation area) and obstacles that nothing walks through.
/// Where regions overlap, the later one's area counts. A region of the "Not Walkable" area cuts
/// its shape out like an obstacle.
struct NavMeshBuildSources
{
	struct Region
	{
		/// A simple polygon, in either winding.
		std::vector<Vector2> outline;
		int area = 0;
	};
	struct Obstacle
	{
		enum class Shape
		{
			Box,
			Circle,
		};
		Shape shape = Shape::Box;
		Vector2 center;
		Vector2 size;
		float degrees = 0.0f; // boxes: the turn counter-clockwise
		float radius = 0.0f;  // circles
	};

	std::vector<Region> regions;
	std::vector<Obstacle> obstacles;

	void AddRectangle(const Rect& rect, int area = 0)
	{
		AddPolygon({rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}}, area);
	}
	void AddPolygon(std::vector<Vector2> outline, int area = 0) { regions.push_back({std::move(outline), area}); }
	void AddBox(Vector2 center, Vector2 size, float degrees = 0.0f)
	{
		obstacles.push_back({Obstacle::Shape::Box, center, size, degrees, 0.0f});
	}
	void AddCircle(Vector2 center, float radius)
	{
		obstacles.push_back({Obstacle::Shape::Circle, center, {}, 0.0f, radius});
	}
};

} // namespace Engine
