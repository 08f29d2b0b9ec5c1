#include "game/combat/units/UnitGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics2d/Collider2D.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
/// About two unit bodies across: a flying shot looks at a few cells.
constexpr float kCellSize = 2.0f;
/// Units spread wider than this many cells a side get wider cells: the grid stays small.
constexpr int kMaxCellsPerSide = 256;
constexpr Team kTeams[] = {Team::Player1, Team::Player2, Team::Player3};

/// What a query tests, kept together and by cell.
struct Circle
{
	Engine::Vector2 center;
	float radius;
	uint32_t teamBit;
	/// Registry order, and the unit's place in the picture's list of units.
	int order;
};

/// Segment-to-point distance, squared.
float SquaredDistance(Engine::Vector2 from, Engine::Vector2 to, Engine::Vector2 point)
{
	const Engine::Vector2 segment = to - from;
	const float length = segment.SqrMagnitude();
	float t = length > 0.0f ? Engine::Vector2::Dot(point - from, segment) / length : 0.0f;
	t = std::clamp(t, 0.0f, 1.0f);
	return (from + segment * t - point).SqrMagnitude();
}

class Picture
{
public:
	void TakeIfStale()
	{
		const int64_t frame = Engine::Time::FrameCount();
		const double step = Engine::Time::InFixedStep() ? Engine::Time::FixedTime() : -1.0;
		if (m_valid && frame == m_frame && step == m_step)
			return;
		m_valid = true;
		m_frame = frame;
		m_step = step;
		Take();
	}
	void Invalidate() { m_valid = false; }

	void Query(Engine::Vector2 from, Engine::Vector2 to, float radius, uint32_t teams, std::vector<UnitActor*>& found)
	{
		found.clear();
		if (m_circles.empty())
			return;
		const float reach = radius + m_largestRadius;
		const int x0 = Column(std::min(from.x, to.x) - reach), x1 = Column(std::max(from.x, to.x) + reach);
		const int y0 = Row(std::min(from.y, to.y) - reach), y1 = Row(std::max(from.y, to.y) + reach);
		m_hits.clear();
		for (int y = y0; y <= y1; ++y)
		{
			// The cells of a row lie one after the other.
			const int first = m_starts[static_cast<size_t>(y * m_columns + x0)];
			const int last = m_starts[static_cast<size_t>(y * m_columns + x1 + 1)];
			for (int i = first; i < last; ++i)
				Collect(m_circles[static_cast<size_t>(i)], from, to, radius, teams);
		}
		if (m_hits.size() > 1)
			std::sort(m_hits.begin(), m_hits.end());
		for (int order : m_hits)
			found.push_back(m_units[static_cast<size_t>(order)].Get());
	}

private:
	void Take()
	{
		m_units.clear();
		m_circles.clear();
		m_largestRadius = 0.0f;
		UnitManager* registry = UnitManager::Instance();
		if (registry)
			for (Team team : kTeams)
				for (const Engine::Ref<UnitActor>& ref : registry->GetUnitGroup(team))
					if (UnitActor* unit = ref.Get(); UtilUnit::IsValid(unit))
						Add(*unit, team);
		Lay();
	}

	void Add(UnitActor& unit, Team team)
	{
		Engine::Vector2 center = unit.GetPosition().XY();
		float radius = 0.0f;
		if (const Engine::Collider2D* collider = unit.GetCollider2D())
		{
			const Engine::ColliderShape2D shape = collider->GetWorldShape();
			center = shape.center;
			radius = shape.kind == Engine::ColliderShape2D::Kind::Circle ? shape.radius : shape.halfExtents.Magnitude();
		}
		else if (const Engine::NavMeshAgent* agent = unit.GetNavMeshAgent())
			radius = agent->GetRadius();
		if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius))
			return;
		m_largestRadius = std::max(m_largestRadius, radius);
		m_circles.push_back({center, radius, UnitGrid::TeamBit(team), static_cast<int>(m_units.size())});
		m_units.emplace_back(&unit);
	}

	/// Sorts the circles by cell (rows of columns), in registry order within a cell.
	void Lay()
	{
		Engine::Vector2 low{0.0f, 0.0f}, high{0.0f, 0.0f};
		if (!m_circles.empty())
			low = high = m_circles.front().center;
		for (const Circle& circle : m_circles)
		{
			low = {std::min(low.x, circle.center.x), std::min(low.y, circle.center.y)};
			high = {std::max(high.x, circle.center.x), std::max(high.y, circle.center.y)};
		}
		m_origin = low;
		m_cellSize = std::max(kCellSize, std::max(high.x - low.x, high.y - low.y) / (kMaxCellsPerSide - 1));
		m_columns = 1 + static_cast<int>((high.x - low.x) / m_cellSize);
		m_rows = 1 + static_cast<int>((high.y - low.y) / m_cellSize);
		m_columns = std::min(m_columns, kMaxCellsPerSide);
		m_rows = std::min(m_rows, kMaxCellsPerSide);
		// A counting sort: keeps the registry order within each cell.
		m_starts.assign(static_cast<size_t>(m_columns * m_rows) + 1, 0);
		for (const Circle& circle : m_circles)
			++m_starts[static_cast<size_t>(CellOf(circle.center)) + 1];
		for (size_t cell = 1; cell < m_starts.size(); ++cell)
			m_starts[cell] += m_starts[cell - 1];
		m_placed.assign(m_starts.begin(), m_starts.end() - 1);
		m_sorted.resize(m_circles.size());
		for (const Circle& circle : m_circles)
			m_sorted[static_cast<size_t>(m_placed[static_cast<size_t>(CellOf(circle.center))]++)] = circle;
		m_circles.swap(m_sorted);
	}

	/// The column or row of a coordinate, the far ones (and not-a-number) on the edge.
	int Index(float coordinate, float origin, int count) const
	{
		const float at = (coordinate - origin) / m_cellSize;
		if (!(at >= 0.0f))
			return 0;
		return at >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(at);
	}
	int Column(float x) const { return Index(x, m_origin.x, m_columns); }
	int Row(float y) const { return Index(y, m_origin.y, m_rows); }
	int CellOf(Engine::Vector2 point) const { return Row(point.y) * m_columns + Column(point.x); }

	void Collect(const Circle& circle, Engine::Vector2 from, Engine::Vector2 to, float radius, uint32_t teams)
	{
		if (!(circle.teamBit & teams))
			return;
		// Whether it is still in the fight (it may have died within this step) last: it costs most.
		const float reach = radius + circle.radius;
		if (SquaredDistance(from, to, circle.center) <= reach * reach &&
		    UtilUnit::IsValid(m_units[static_cast<size_t>(circle.order)].Get()))
			m_hits.push_back(circle.order);
	}

	/// Handles, so that a picture taken before its units were torn down stays safe to read.
	std::vector<Engine::Ref<UnitActor>> m_units;
	std::vector<Circle> m_circles;
	std::vector<Circle> m_sorted;
	std::vector<int> m_starts;
	std::vector<int> m_placed;
	std::vector<int> m_hits;
	Engine::Vector2 m_origin;
	float m_cellSize = kCellSize;
	int m_columns = 1;
	int m_rows = 1;
	float m_largestRadius = 0.0f;
	bool m_valid = false;
	int64_t m_frame = -1;
	double m_step = -1.0;
};

Picture& Current()
{
	static Picture picture;
	return picture;
}
} // namespace

void UnitGrid::Query(Engine::Vector2 from, Engine::Vector2 to, float radius, uint32_t teams,
                     std::vector<UnitActor*>& found)
{
	Picture& picture = Current();
	picture.TakeIfStale();
	picture.Query(from, to, radius, teams, found);
}

void UnitGrid::Invalidate()
{
	Current().Invalidate();
}
