#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vector3.h"

/// A k-d tree of items keyed by their positions, for nearest-neighbour searches. `PositionOf` is a
/// function object giving an item's current position. Every item is one node, at once in the tree
/// and in the insertion order; enumeration, indexing and every rebuild follow the insertion order,
/// so the first item added stays the root.
///
/// A node keeps the position its item had when the node was placed (on Add or on a rebuild), so a
/// search always sees one consistent picture; UpdatePositions takes the items' current positions.
/// In 3D mode the split axis cycles x, y, z with the depth; in 2D mode x and y alternate and z
/// does not count (the game's plane is XY).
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
		const Engine::Vector3 position = m_positionOf(item);
		m_items.push_back(std::move(item));
		Place(position);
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

	/// Removal rebuilds the tree from the remaining items, in order (when anything was removed).
	template <typename Match> void RemoveAll(Match match)
	{
		if (std::erase_if(m_items, match) > 0)
			UpdatePositions();
	}
	void RemoveAt(int index)
	{
		(void)(*this)[index];
		m_items.erase(m_items.begin() + index);
		UpdatePositions();
	}
	void Remove(const T& item)
	{
		RemoveAll([&item](const T& other) { return other == item; });
	}
	void Clear()
	{
		m_items.clear();
		m_nodes.clear();
	}

	/// Rebuilds the tree from the items' current positions, keeping the insertion order.
	void UpdatePositions()
	{
		m_nodes.clear();
		m_nodes.reserve(m_items.size());
		for (const T& item : m_items)
			Place(m_positionOf(item));
	}

	/// The item nearest to `position` (squared distance; z ignored in 2D mode), or null for an
	/// empty tree. Of items at the same distance, the one added first wins. Items at positions
	/// that are not numbers are never found.
	const T* FindClosest(Engine::Vector3 position) { return Search(position, nullptr); }
	/// The items the same search looked at, in the order it looked at them.
	std::vector<T> FindClose(Engine::Vector3 position)
	{
		std::vector<T> visited;
		Search(position, &visited);
		return visited;
	}

	/// Moving averages (weight 1/100) of the nodes a search looked at and of the depth of the
	/// nearest item found.
	float AverageSearchLength = 0.0f;
	float AverageSearchDeep = 0.0f;

private:
	static constexpr int32_t kNone = -1;

	struct Node
	{
		float at[3];
		int32_t level;
		int32_t left;
		int32_t right;
	};
	/// A node still to look at, and the least squared distance any point below it can have.
	struct Open
	{
		int32_t node;
		float bound;
	};

	int Axis(int level) const { return m_just2D ? level & 1 : level % 3; }

	/// Places a node for the last item: down from the root, less to the left and greater or
	/// equal to the right.
	void Place(Engine::Vector3 position)
	{
		Node node{{position.x, position.y, m_just2D ? 0.0f : position.z}, 0, kNone, kNone};
		const int32_t index = static_cast<int32_t>(m_nodes.size());
		int32_t parent = m_nodes.empty() ? kNone : 0;
		while (parent != kNone)
		{
			Node& above = m_nodes[static_cast<size_t>(parent)];
			const int axis = Axis(above.level);
			int32_t& child = node.at[axis] < above.at[axis] ? above.left : above.right;
			if (child == kNone)
			{
				child = index;
				node.level = above.level + 1;
				break;
			}
			parent = child;
		}
		m_nodes.push_back(node);
	}

	float SquaredDistance(const Node& node, const float* to) const
	{
		const float dx = node.at[0] - to[0], dy = node.at[1] - to[1], dz = node.at[2] - to[2];
		return dx * dx + dy * dy + dz * dz;
	}

	/// Depth first, the side of the query first; a far side is looked at only while it can hold
	/// a point at most as far as the best so far (equal distances may still win on order).
	const T* Search(Engine::Vector3 position, std::vector<T>* visited)
	{
		if (m_nodes.empty())
			return nullptr;
		const float to[3] = {position.x, position.y, m_just2D ? 0.0f : position.z};
		int32_t best = kNone;
		float bestDistance = std::numeric_limits<float>::infinity();
		int looked = 0;
		m_open.clear();
		m_open.push_back({0, 0.0f});
		while (!m_open.empty())
		{
			const Open open = m_open.back();
			m_open.pop_back();
			if (open.bound > bestDistance)
				continue;
			const Node& node = m_nodes[static_cast<size_t>(open.node)];
			++looked;
			if (visited)
				visited->push_back(m_items[static_cast<size_t>(open.node)]);
			const float distance = SquaredDistance(node, to);
			if (best == kNone ? !std::isnan(distance)
			                  : distance < bestDistance || (distance == bestDistance && open.node < best))
			{
				best = open.node;
				bestDistance = distance;
			}
			const int axis = Axis(node.level);
			const float side = to[axis] - node.at[axis];
			const int32_t nearChild = side < 0.0f ? node.left : node.right;
			const int32_t farChild = side < 0.0f ? node.right : node.left;
			if (farChild != kNone)
				m_open.push_back({farChild, std::max(open.bound, side * side)});
			if (nearChild != kNone)
				m_open.push_back({nearChild, open.bound});
		}
		AverageSearchLength = (AverageSearchLength * 99.0f + static_cast<float>(looked)) / 100.0f;
		if (best == kNone)
			return nullptr;
		AverageSearchDeep =
		    (AverageSearchDeep * 99.0f + static_cast<float>(m_nodes[static_cast<size_t>(best)].level)) / 100.0f;
		return &m_items[static_cast<size_t>(best)];
	}

	std::vector<T> m_items;
	std::vector<Node> m_nodes;
	std::vector<Open> m_open;
	bool m_just2D;
	PositionOf m_positionOf;
};
