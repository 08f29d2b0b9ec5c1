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
constexpr Team kTeams[] = {Team::Player1, Team::Player2, Team::Player3};

struct Entry
{
	/// A handle, so that a picture taken before its units were torn down stays safe to read.
	Engine::Ref<UnitActor> unit;
	Engine::Vector2 center;
	float radius;
	uint32_t teamBit;
	int order;
	int64_t cell;
};

struct Cell
{
	int64_t key;
	int first;
	int last;
};

int CellOf(float coordinate)
{
	return static_cast<int>(std::floor(coordinate / kCellSize));
}

int64_t Key(int x, int y)
{
	return (static_cast<int64_t>(x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(y));
}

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
		const float reach = radius + m_largestRadius;
		const int x0 = CellOf(std::min(from.x, to.x) - reach), x1 = CellOf(std::max(from.x, to.x) + reach);
		const int y0 = CellOf(std::min(from.y, to.y) - reach), y1 = CellOf(std::max(from.y, to.y) + reach);
		m_hits.clear();
		for (int x = x0; x <= x1; ++x)
			for (int y = y0; y <= y1; ++y)
				Collect(Key(x, y), from, to, radius, teams);
		if (m_hits.size() > 1)
			std::sort(m_hits.begin(), m_hits.end(), [this](int a, int b) { return At(a).order < At(b).order; });
		for (int index : m_hits)
			found.push_back(At(index).unit.Get());
	}

private:
	const Entry& At(int index) const { return m_entries[static_cast<size_t>(index)]; }

	void Take()
	{
		m_entries.clear();
		m_cells.clear();
		m_largestRadius = 0.0f;
		UnitManager* registry = UnitManager::Instance();
		if (!registry)
			return;
		int order = 0;
		for (Team team : kTeams)
			for (const Engine::Ref<UnitActor>& ref : registry->GetUnitGroup(team))
				if (UnitActor* unit = ref.Get(); UtilUnit::IsValid(unit))
					Add(*unit, team, order++);
		// By cell, and within a cell in registry order.
		std::sort(m_entries.begin(), m_entries.end(),
		          [](const Entry& a, const Entry& b)
		          { return a.cell != b.cell ? a.cell < b.cell : a.order < b.order; });
		for (int i = 0; i < static_cast<int>(m_entries.size()); ++i)
		{
			if (m_cells.empty() || m_cells.back().key != At(i).cell)
				m_cells.push_back({At(i).cell, i, i});
			m_cells.back().last = i + 1;
		}
	}

	void Add(UnitActor& unit, Team team, int order)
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
		m_entries.push_back({Engine::Ref<UnitActor>(&unit), center, radius, UnitGrid::TeamBit(team), order,
		                     Key(CellOf(center.x), CellOf(center.y))});
	}

	void Collect(int64_t key, Engine::Vector2 from, Engine::Vector2 to, float radius, uint32_t teams)
	{
		const auto cell =
		    std::lower_bound(m_cells.begin(), m_cells.end(), key, [](const Cell& c, int64_t k) { return c.key < k; });
		if (cell == m_cells.end() || cell->key != key)
			return;
		for (int i = cell->first; i < cell->last; ++i)
		{
			const Entry& entry = At(i);
			if (!(entry.teamBit & teams))
				continue;
			// Whether it is still in the fight (it may have died within this step) last: it costs most.
			const float reach = radius + entry.radius;
			if (SquaredDistance(from, to, entry.center) <= reach * reach && UtilUnit::IsValid(entry.unit.Get()))
				m_hits.push_back(i);
		}
	}

	std::vector<Entry> m_entries;
	std::vector<Cell> m_cells;
	std::vector<int> m_hits;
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
