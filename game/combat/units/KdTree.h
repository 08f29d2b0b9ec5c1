#pragma once

#include <algorithm>
#include <bit>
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
		CatchUpPlaces();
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
		m_placesBehind = false;
		m_built = false;
		m_refits = kNone;
	}

	/// Takes every item's current position.
	void UpdatePositions()
	{
		if (m_built && m_refits != kNone && m_refits < kRefitsPerBuild && Refit() && m_size <= m_builtSize * kLooseness)
		{
			++m_refits;
			m_placesBehind = true;
			return;
		}
		TakePositions();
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
	static constexpr int kLeafSize = 16;
	static constexpr int32_t kNone = -1;
	/// Moved bounds fit less tightly as the items wander from where the splits were chosen, and
	/// the searches look at more of them: the tree is built anew once the nodes' bounds have
	/// grown to this many times their size at the build, and after this many refits at the most.
	static constexpr float kLooseness = 1.5f;
	static constexpr int32_t kRefitsPerBuild = 600;

	struct Point
	{
		float at[3];
	};
	/// An inner node splits its items on `axis` into the nodes `first` and `second`: the first
	/// half's values reach up to `low`, the second's start at `high` (after a refit the two may
	/// overlap). A leaf (axis -1) holds the items of places first .. second of the leaf order,
	/// in insertion order. `least` and `most` bound the node's items on every axis.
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
	/// The nearest so far, and the depth of its leaf.
	struct Candidate
	{
		uint64_t key = std::numeric_limits<uint64_t>::max();
		float distance = std::numeric_limits<float>::infinity();
		int32_t depth = 0;
	};

	Point Place(Engine::Vector3 position) const
	{
		return m_just2D ? Point{{position.x, position.z, 0.0f}} : Point{{position.x, position.y, position.z}};
	}
	static bool IsPlace(const Point& point)
	{
		return !std::isnan(point.at[0]) && !std::isnan(point.at[1]) && !std::isnan(point.at[2]);
	}

	void TakePositions()
	{
		m_places.resize(m_items.size());
		for (size_t i = 0; i < m_items.size(); ++i)
			m_places[i] = Place(m_positionOf(m_items[i]));
		m_placesBehind = false;
	}
	/// A refit takes the positions straight into the leaves; the items that were no place then
	/// are still none, so the leaves hold the whole picture.
	void CatchUpPlaces()
	{
		if (!m_placesBehind)
			return;
		for (size_t k = 0; k < m_order.size(); ++k)
			m_places[static_cast<size_t>(m_order[k])] = {{m_at[0][k], m_at[1][k], m_at[2][k]}};
		m_placesBehind = false;
	}
	/// The slot of every item in the leaf order; the items that are no place share the slot
	/// after the last, so that a refit takes every position without asking which is which.
	size_t Scratch() const { return m_order.size(); }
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
		m_order.clear();
		m_splitAxes = 0;
		for (int32_t i = 0; i < static_cast<int32_t>(m_places.size()); ++i)
			if (IsPlace(m_places[static_cast<size_t>(i)]))
				m_order.push_back(i);
		if (!m_order.empty())
			Split(0, static_cast<int32_t>(m_order.size()), 0);
		m_slot.assign(m_items.size(), static_cast<int32_t>(Scratch()));
		for (std::vector<float>& coordinates : m_at)
			coordinates.resize(Scratch() + 1);
		for (size_t k = 0; k < m_order.size(); ++k)
		{
			const size_t item = static_cast<size_t>(m_order[k]);
			m_slot[item] = static_cast<int32_t>(k);
			for (int axis = 0; axis < 3; ++axis)
				m_at[axis][k] = m_places[item].at[axis];
		}
		FitBounds();
		m_builtSize = m_size;
	}

	/// Takes the items' current positions into the splits of the last build, in insertion
	/// order (the positions are read far more cheaply in that order than in the leaves');
	/// false when an item became a place or stopped being one, which needs a build.
	bool Refit()
	{
		const size_t scratch = Scratch();
		float* const x = m_at[0].data();
		float* const y = m_at[1].data();
		float* const z = m_at[2].data();
		bool same = true;
		for (size_t i = 0; i < m_items.size(); ++i)
		{
			const Point place = Place(m_positionOf(m_items[i]));
			const size_t slot = static_cast<size_t>(m_slot[i]);
			x[slot] = place.at[0];
			y[slot] = place.at[1];
			z[slot] = place.at[2];
			same &= IsPlace(place) == (slot != scratch);
		}
		if (same)
			FitBounds();
		return same;
	}
	/// The bounds of every node from its items, the split values from its halves' bounds, and
	/// the sum of the leaves' sizes. Children come after their parent in m_nodes, so one pass
	/// from the back does it.
	void FitBounds()
	{
		float size = 0.0f;
		for (auto node = m_nodes.rbegin(); node != m_nodes.rend(); ++node)
		{
			if (node->axis < 0)
				size += FitLeaf(*node);
			else
			{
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
		m_size = size;
	}
	/// The bounds along the axes the splits use (only their split values are ever read); the
	/// sum of their lengths.
	float FitLeaf(Node& leaf) const
	{
		float size = 0.0f;
		for (int axis = 0; axis < 3; ++axis)
		{
			if ((m_splitAxes & 1 << axis) == 0)
				continue;
			const float* const at = m_at[axis].data();
			float least = at[leaf.first], most = least;
			for (int32_t k = leaf.first + 1; k < leaf.second; ++k)
			{
				least = std::min(least, at[k]);
				most = std::max(most, at[k]);
			}
			leaf.least.at[axis] = least;
			leaf.most.at[axis] = most;
			size += most - least;
		}
		return size;
	}

	/// Makes the node of places begin .. end of the leaf order, split at the median of its
	/// widest axis, and returns its index.
	int32_t Split(int32_t begin, int32_t end, int32_t depth)
	{
		const int32_t index = static_cast<int32_t>(m_nodes.size());
		m_nodes.push_back({0.0f, 0.0f, kNone, begin, end, depth, {}, {}});
		const auto first = m_order.begin() + begin, last = m_order.begin() + end;
		const int axis = end - begin > kLeafSize ? WidestAxis(begin, end) : -1;
		if (axis < 0)
		{
			// The search's ties go to the item added first: in a leaf, the first of equals.
			std::sort(first, last);
			return index;
		}
		const auto middle = first + (end - begin) / 2;
		const Point* places = m_places.data();
		std::nth_element(first, middle, last,
		                 [places, axis](int32_t a, int32_t b) { return places[a].at[axis] < places[b].at[axis]; });
		const int32_t below = Split(begin, static_cast<int32_t>(middle - m_order.begin()), depth + 1);
		const int32_t above = Split(static_cast<int32_t>(middle - m_order.begin()), end, depth + 1);
		Node& node = m_nodes[static_cast<size_t>(index)];
		node.axis = axis;
		m_splitAxes |= 1 << axis;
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
			low[axis] = high[axis] = m_places[static_cast<size_t>(m_order[static_cast<size_t>(begin)])].at[axis];
		for (int32_t k = begin + 1; k < end; ++k)
			for (int axis = 0; axis < axes; ++axis)
			{
				const float value = m_places[static_cast<size_t>(m_order[static_cast<size_t>(k)])].at[axis];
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
		if (IsPlace(query))
		{
			float offset[3] = {0.0f, 0.0f, 0.0f};
			Descend(0, 0.0f, offset, query, best, looked, visited);
		}
		AverageSearchLength = (AverageSearchLength * 99.0f + static_cast<float>(looked)) / 100.0f;
		// None: the query was no place. Not a number: infinities cancelled out everywhere.
		if (best.key == Candidate{}.key || std::isnan(best.distance))
			return nullptr;
		AverageSearchDeep = (AverageSearchDeep * 99.0f + static_cast<float>(best.depth)) / 100.0f;
		return &m_items[static_cast<size_t>(static_cast<uint32_t>(best.key))];
	}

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
			ScanLeaf(node, query, best, visited);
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

	/// Which item comes nearer is hard to foresee, so a leaf is scanned without branches: the
	/// distances' bits first (a distance is never negative, so its bits order as it does; a
	/// sign that infinities cancelling out may give is dropped, leaving a number above all
	/// distances), then the first item at the least one, the leaf being in insertion order.
	void ScanLeaf(const Node& leaf, const Point& query, Candidate& best, std::vector<T>* visited) const
	{
		constexpr int32_t kUnsigned = 0x7fffffff;
		const size_t first = static_cast<size_t>(leaf.first), count = static_cast<size_t>(leaf.second - leaf.first);
		const float* const x = m_at[0].data() + first;
		const float* const y = m_at[1].data() + first;
		const float* const z = m_at[2].data() + first;
		int32_t bits[kLeafSize];
		int32_t least = kUnsigned;
		for (size_t k = 0; k < count; ++k)
		{
			const float dx = x[k] - query.at[0], dy = y[k] - query.at[1], dz = z[k] - query.at[2];
			bits[k] = std::bit_cast<int32_t>(dx * dx + dy * dy + dz * dz) & kUnsigned;
			least = std::min(least, bits[k]);
		}
		size_t nearest = 0;
		while (bits[nearest] != least)
			++nearest;
		const uint64_t key =
		    static_cast<uint64_t>(static_cast<uint32_t>(least)) << 32 | static_cast<uint32_t>(m_order[first + nearest]);
		if (key < best.key)
			best = {key, std::bit_cast<float>(least), leaf.depth};
		if (visited)
			for (size_t k = 0; k < count; ++k)
				visited->push_back(m_items[static_cast<size_t>(m_order[first + k])]);
	}

	std::vector<T> m_items;
	/// The positions taken of the items, in insertion order; behind the leaves after a refit.
	std::vector<Point> m_places;
	bool m_placesBehind = false;
	bool m_built = false;
	std::vector<Node> m_nodes;
	/// The items that are places, in leaf order; the slot of each item in it; the coordinates
	/// by axis in leaf order.
	std::vector<int32_t> m_order;
	std::vector<int32_t> m_slot;
	std::vector<float> m_at[3];
	/// The axes some node splits on, one bit each.
	int m_splitAxes = 0;
	/// The sum of the leaves' sizes along the split axes, and what it was at the build.
	float m_size = 0.0f;
	float m_builtSize = 0.0f;
	/// Refits since the last build; kNone when the items changed since it.
	int32_t m_refits = kNone;
	float m_lastUpdate = -1.0f;
	bool m_just2D;
	PositionOf m_positionOf;
};
