#pragma once

namespace Engine
{

class ScrollList;
class ScrollListCell;

/// What a ScrollList asks its owner: how many cells, how big each is, and the cell for a data
/// index (usually `list.GetCellView`, filled in for that index).
class ScrollListDelegate
{
public:
	virtual ~ScrollListDelegate() = default;
	virtual int GetNumberOfCells(ScrollList& list) = 0;
	/// Height (vertical list) or width (horizontal) of a cell, in UI units.
	virtual float GetCellViewSize(ScrollList& list, int dataIndex) = 0;
	virtual ScrollListCell* GetCellView(ScrollList& list, int dataIndex, int cellIndex) = 0;
};

} // namespace Engine
