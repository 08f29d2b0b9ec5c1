#pragma once

#include <string>

#include "engine/Component.h"

namespace Engine
{

class RectTransform;

/// A cell of a ScrollList: one visible row (or column) standing for one data index. Cells are
/// reused for other indices as the list scrolls.
class ScrollListCell : public Component
{
public:
	/// The data this cell shows now; -1 while it waits to be reused.
	int dataIndex = -1;
	int cellIndex = -1;
	/// Cells are reused only for requests with the same identifier.
	std::string cellIdentifier;

	RectTransform* GetRectTransform() const;
	/// Brings the cell up to date with its data; the list calls it from RefreshActiveCellViews.
	virtual void RefreshCellView() {}

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Engine
