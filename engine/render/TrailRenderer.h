#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine
{

/// A ribbon behind a moving object: a point is kept each time the object has moved
/// `minVertexDistance`, and each lives `time` seconds of game time. The ribbon narrows and fades
/// from the object (start) to the oldest point (end).
class TrailRenderer : public Renderer
{
public:
	float time = 0.5f;
	float minVertexDistance = 0.1f;
	float startWidth = 0.2f;
	float endWidth = 0.0f;
	Color startColor = Color::White();
	Color endColor = Color::White().WithAlpha(0.0f);
	bool emitting = true;

	/// Forgets every point; the trail starts again from where the object is.
	void Clear();
	int PositionCount() const { return static_cast<int>(m_points.size()); }
	Vector3 GetPosition(int index) const { return m_points.at(index).position; }
	std::vector<Vector3> GetPositions() const;
	/// Replaces the points (oldest first); they count as made now.
	void SetPositions(const std::vector<Vector3>& positions);
	/// Moves every point by `delta`, so the trail travels with something.
	void ShiftPositions(Vector3 delta);

	void Draw(RenderContext& context) override;

protected:
	void OnEnable() override;
	void LateUpdate() override;
	bool WantsUpdates() const override { return true; }

private:
	struct Point
	{
		Vector3 position;
		double born = 0.0;
	};
	std::vector<Point> m_points; // oldest first
};

} // namespace Engine
