#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "engine/math/Vector3.h"

/// A k-d tree of items keyed by their positions, for nearest-neighbour searches. `PositionOf` is a
/// function object giving an item's current position. The items keep the order they were added
/// in: enumeration, indexing and removal follow it, and of items at the same distance from a
/// query the one added first is found.
///
/// The tree takes each item's position when the item is added and again at UpdatePositions, and
/// searches that picture: one consistent set of positions, whatever moved since. It is built
/// balanced (split at the median of the widest axis, a few items per leaf) on the first search
/// after items came or went; UpdatePositions with the same items keeps the splits and only moves
/// their bounds, so a tree taken anew every frame costs little more than reading the positions.
/// In 3D mode distances count x, y and z; in 2D mode only x and z.
template <typename T, typename PositionOf> class KdTree
{
public:
	explicit KdTree(bool just2D = false, PositionOf positionOf = {}) : m_just2D(just2D), m_positionOf(positionOf) {}

	int Count() const { return static_cast<int>(m_items.size()); }
	bool IsReadOnly() const { return false; }
	bool Is2D() const { return m_just2D; }

	/// The item at a place of the insertion order; std::out_of_range beyond Count.
	const T& operator[](int index) const
	{
		if (index < 0 || index >= Count())
			throw std::out_of_range("KdTree index " + std::to_string(index) + " of " + std::to_string(Count()));
		return m_items[static_cast<size_t>(index)];
	}
	typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
	typename std::vector<T>::const_iterator end() const { return m_items.end(); }
	std::vector<T> ToList() const { return m_items; }

	void Add(T item)
	{
		m_places.push_back(Place(m_positionOf(item)));
		m_items.push_back(std::move(item));
		m_built = false;
		m_refits = kNone;
	}
	void AddAll(const std::vector<T>& items)
	{
		for (const T& item : items)
			Add(item);
	}

	/// The first item in insertion order that matches, or null.
	template <typename Match> const T* Find(Match match) const
	{
		for (const T& item : m_items)
			if (match(item))
				return &item;
		return nullptr;
	}
	/// A new tree of the same mode with the matching items, in insertion order.
	template <typename Match> KdTree FindAll(Match match) const
	{
		KdTree found(m_just2D, m_positionOf);
		for (const T& item : m_items)
			if (match(item))
				found.Add(item);
		return found;
	}
	template <typename Match> int CountAll(Match match) const
	{
		int count = 0;
		for (const T& item : m_items)
			count += match(item) ? 1 : 0;
		return count;
	}

	/// Removes the matching items and takes the positions of the others anew.
	template <typename Match> void RemoveAll(Match match)
	{
		if (std::erase_if(m_items, match) > 0)
			TakePositionsOfOthers();
	}
	void RemoveAt(int index)
	{
		(void)(*this)[index];
		m_items.erase(m_items.begin() + index);
		TakePositionsOfOthers();
	}
	void Remove(const T& item)
	{
		RemoveAll([&item](const T& other) { return other == item; });
	}
	void Clear()
	{
		m_items.clear();
		m_places.clear();
		m_built = false;
		m_refits = kNone;
	}

	/// Takes every item's current position.
	void UpdatePositions()
	{
		TakePositions();
		if (m_built && m_refits != kNone && m_refits < kRefitsPerBuild && Refit())
			++m_refits;
		else
			m_built = false;
	}
	/// UpdatePositions at most `rate` times a second of game time.
	void UpdatePositions(float rate)
	{
		const float now = static_cast<float>(Engine::Time::GameTime());
		if (now - m_lastUpdate < 1.0f / rate)
			return;
		m_lastUpdate = now;
		UpdatePositions();
	}
	/// The game time of the last UpdatePositions(rate) that took the positions; -1 before any.
	float LastUpdate() const { return m_lastUpdate; }

	/// The item nearest to `position` (squared distance), or null for an empty tree. Items at
	/// positions that are not numbers are never found, and neither is anything for such a query.
	const T* FindClosest(Engine::Vector3 position) { return Search(position, nullptr); }
	/// The items the same search looked at, in the order it looked at them.
	std::vector<T> FindClose(Engine::Vector3 position)
	{
		std::vector<T> visited;
		Search(position, &visited);
		return visited;
	}

	/// Moving averages (weight 1/100) of the number of items a search looked at and of the depth
	/// in the tree (the root's is 0) of the node holding the nearest one.
	float AverageSearchLength = 0.0f;
	float AverageSearchDeep = 0.0f;

private:
	static constexpr int kLeafSize = 10;
	static constexpr int32_t kNone = -1;
	/// Moved bounds fit less tightly as the items wander from where the splits were chosen: the
	/// tree is built anew after this many frames of moving ones.
	static constexpr int32_t kRefitsPerBuild = 60;

	struct Point
	{
		float at[3];
	};
	/// An inner node splits its items on `axis` into the nodes `first` and `second`: the first
	/// half's values reach up to `low`, the second's start at `high` (after a refit the two may
	/// overlap). A leaf (axis -1) holds the items of m_sorted[first .. second). `least` and
	/// `most` bound the node's items on every axis.
	struct Node
	{
		float low;
		float high;
		int32_t axis;
		int32_t first;
		int32_t second;
		int32_t depth;
		Point least;
		Point most;
	};
	/// An item's position in leaf order, with its place in the insertion order.
	struct Sorted
	{
		float at[3];
		int32_t item;
	};

	Point Place(Engine::Vector3 position) const
	{
		return m_just2D ? Point{{position.x, position.z, 0.0f}} : Point{{position.x, position.y, position.z}};
	}
	static bool IsPlace(const Point& point)
	{
		return !std::isnan(point.at[0]) && !std::isnan(point.at[1]) && !std::isnan(point.at[2]);
	}
	static float SquaredDistance(const Sorted& a, const float* b)
	{
		const float dx = a.at[0] - b[0], dy = a.at[1] - b[1], dz = a.at[2] - b[2];
		return dx * dx + dy * dy + dz * dz;
	}

	void TakePositions()
	{
		m_places.resize(m_items.size());
		m_placed = 0;
		for (size_t i = 0; i < m_items.size(); ++i)
		{
			m_places[i] = Place(m_positionOf(m_items[i]));
			m_placed += IsPlace(m_places[i]) ? 1 : 0;
		}
	}
	/// After a removal: the places in the insertion order have shifted.
	void TakePositionsOfOthers()
	{
		TakePositions();
		m_built = false;
		m_refits = kNone;
	}

	void Build()
	{
		m_built = true;
		m_refits = 0;
		m_nodes.clear();
		m_sorted.clear();
		for (int32_t i = 0; i < static_cast<int32_t>(m_places.size()); ++i)
			if (const Point& place = m_places[static_cast<size_t>(i)]; IsPlace(place))
				m_sorted.push_back({{place.at[0], place.at[1], place.at[2]}, i});
		if (!m_sorted.empty())
			Split(0, static_cast<int32_t>(m_sorted.size()), 0);
		FitBounds();
	}

	/// Moves the items to their new places in the splits of the last build; false (nothing
	/// changed) when an item became a place or stopped being one, which needs a build.
	bool Refit()
	{
		if (m_placed != m_sorted.size())
			return false;
		for (Sorted& sorted : m_sorted)
		{
			const Point& place = m_places[static_cast<size_t>(sorted.item)];
			if (!IsPlace(place))
				return false; // the build that follows takes every place from m_places
			for (int axis = 0; axis < 3; ++axis)
				sorted.at[axis] = place.at[axis];
		}
		FitBounds();
		return true;
	}
	/// The bounds of every node from its items, and the split values from its halves' bounds.
	/// Children come after their parent in m_nodes, so one pass from the back does it.
	void FitBounds()
	{
		for (auto node = m_nodes.rbegin(); node != m_nodes.rend(); ++node)
		{
			if (node->axis < 0)
			{
				const Sorted* item = m_sorted.data() + node->first;
				for (int axis = 0; axis < 3; ++axis)
					node->least.at[axis] = node->most.at[axis] = item->at[axis];
				for (const Sorted* end = m_sorted.data() + node->second; ++item != end;)
					for (int axis = 0; axis < 3; ++axis)
					{
						node->least.at[axis] = std::min(node->least.at[axis], item->at[axis]);
						node->most.at[axis] = std::max(node->most.at[axis], item->at[axis]);
					}
				continue;
			}
			const Node& below = m_nodes[static_cast<size_t>(node->first)];
			const Node& above = m_nodes[static_cast<size_t>(node->second)];
			for (int axis = 0; axis < 3; ++axis)
			{
				node->least.at[axis] = std::min(below.least.at[axis], above.least.at[axis]);
				node->most.at[axis] = std::max(below.most.at[axis], above.most.at[axis]);
			}
			node->low = below.most.at[node->axis];
			node->high = above.least.at[node->axis];
		}
	}

	/// Makes the node of m_sorted[begin .. end) and returns its index.
	int32_t Split(int32_t begin, int32_t end, int32_t depth)
	{
		const int32_t index = static_cast<int32_t>(m_nodes.size());
		m_nodes.push_back({0.0f, 0.0f, kNone, begin, end, depth, {}, {}});
		const int axis = end - begin > kLeafSize ? WidestAxis(begin, end) : -1;
		if (axis < 0)
			return index;
		const auto first = m_sorted.begin() + begin, last = m_sorted.begin() + end;
		const auto middle = first + (end - begin) / 2;
		std::nth_element(first, middle, last,
		                 [axis](const Sorted& a, const Sorted& b) { return a.at[axis] < b.at[axis]; });
		const int32_t below = Split(begin, static_cast<int32_t>(middle - m_sorted.begin()), depth + 1);
		const int32_t above = Split(static_cast<int32_t>(middle - m_sorted.begin()), end, depth + 1);
		Node& node = m_nodes[static_cast<size_t>(index)];
		node.axis = axis;
		node.first = below;
		node.second = above;
		return index; // the split values follow from the halves' bounds (FitBounds)
	}
	/// The axis along which the items spread most; -1 when they all stand on one point.
	int WidestAxis(int32_t begin, int32_t end) const
	{
		const int axes = m_just2D ? 2 : 3;
		float low[3], high[3];
		for (int axis = 0; axis < axes; ++axis)
			low[axis] = high[axis] = m_sorted[static_cast<size_t>(begin)].at[axis];
		for (int32_t k = begin + 1; k < end; ++k)
			for (int axis = 0; axis < axes; ++axis)
			{
				const float value = m_sorted[static_cast<size_t>(k)].at[axis];
				low[axis] = std::min(low[axis], value);
				high[axis] = std::max(high[axis], value);
			}
		int widest = -1;
		float spread = 0.0f;
		for (int axis = 0; axis < axes; ++axis)
			if (high[axis] - low[axis] > spread)
			{
				spread = high[axis] - low[axis];
				widest = axis;
			}
		return widest;
	}

	/// Depth first; equal distances may still win on order, so a far side as far as the best so far
	/// is looked at too. The depth is that of a balanced tree, about log2(count).
	const T* Search(Engine::Vector3 position, std::vector<T>* visited)
	{
		if (m_items.empty())
			return nullptr;
		if (!m_built)
			Build();
		if (m_nodes.empty())
			return nullptr;
		const Point query = Place(position);
		Candidate best;
		int looked = 0;
		float offset[3] = {0.0f, 0.0f, 0.0f};
		Descend(0, 0.0f, offset, query, best, looked, visited);
		AverageSearchLength = (AverageSearchLength * 99.0f + static_cast<float>(looked)) / 100.0f;
		if (best.item == Candidate{}.item)
			return nullptr;
		AverageSearchDeep = (AverageSearchDeep * 99.0f + static_cast<float>(best.depth)) / 100.0f;
		return &m_items[static_cast<size_t>(best.item)];
	}

	/// The nearest so far; the sentinel item loses every tie, so the first number found wins.
	struct Candidate
	{
		int32_t item = std::numeric_limits<int32_t>::max();
		int32_t depth = 0;
		float distance = std::numeric_limits<float>::infinity();
	};
	/// The query's side of a node first, then the other side while it can still hold an item at
	/// most as far as the best so far: the least distance of the other side swaps what the split
	/// axis gave the bound (`offset`) for its gap along that axis.
	void Descend(int32_t index, float bound, float* offset, const Point& query, Candidate& best, int& looked,
	             std::vector<T>* visited) const
	{
		const Node& node = m_nodes[static_cast<size_t>(index)];
		if (node.axis < 0)
		{
			looked += node.second - node.first;
			Scan(node, query, best, visited);
			return;
		}
		const float value = query.at[node.axis];
		const bool below = (value - node.low) + (value - node.high) < 0.0f;
		// No gap when the halves overlap around the query.
		const float gap = std::max(below ? node.high - value : value - node.low, 0.0f);
		Descend(below ? node.first : node.second, bound, offset, query, best, looked, visited);
		const float farBound = bound - offset[node.axis] + gap * gap;
		if (farBound > best.distance)
			return;
		const float kept = offset[node.axis];
		offset[node.axis] = gap * gap;
		Descend(below ? node.second : node.first, farBound, offset, query, best, looked, visited);
		offset[node.axis] = kept;
	}

	void Scan(const Node& leaf, const Point& query, Candidate& best, std::vector<T>* visited) const
	{
		const Sorted* sorted = m_sorted.data();
		for (int32_t k = leaf.first; k < leaf.second; ++k)
		{
			const float distance = SquaredDistance(sorted[k], query.at);
			if (distance < best.distance || (distance == best.distance && sorted[k].item < best.item))
				best = {sorted[k].item, leaf.depth, distance};
		}
		if (visited)
			for (int32_t k = leaf.first; k < leaf.second; ++k)
				visited->push_back(m_items[static_cast<size_t>(sorted[k].item)]);
	}

	std::vector<T> m_items;
	/// The positions taken of the items, in insertion order, and how many of them are places.
	std::vector<Point> m_places;
	size_t m_placed = 0;
	bool m_built = false;
	std::vector<Node> m_nodes;
	/// The positions again, in leaf order.
	std::vector<Sorted> m_sorted;
	/// Refits since the last build; kNone when the items changed since it.
	int32_t m_refits = kNone;
	float m_lastUpdate = -1.0f;
	bool m_just2D;
	PositionOf m_positionOf;
};
