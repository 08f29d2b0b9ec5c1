#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace Engine
{

class RectTransform;
class ScrollListCell;
class ScrollListDelegate;
class Transform;

/// A virtualised scrolling list: only the cells in view exist. A delegate gives the number of
/// cells, their sizes and the cell for a data index; cells that scroll out of view are kept and
/// handed out again by GetCellView. Drag, wheel, inertia, and animated jumps to a data index
/// (on real time, so lists scroll in paused popups). Its object needs a rect transform (the
/// viewport); the list adds a content object and a clip mask to it.
class ScrollList : public Component, public DragHandler, public ScrollHandler
{
public:
	enum class Orientation
	{
		Vertical,   // the first cell at the top
		Horizontal, // the first cell on the left
	};
	using CellFactory = std::function<ScrollListCell*(Transform* content)>;

	Orientation orientation = Orientation::Vertical;
	float spacing = 0.0f;
	float paddingStart = 0.0f;
	float paddingEnd = 0.0f;
	bool inertia = true;
	/// The share of speed kept after one second of coasting.
	float decelerationRate = 0.135f;
	/// UI units per wheel step.
	float scrollSensitivity = 30.0f;

	void SetDelegate(ScrollListDelegate* listDelegate);
	ScrollListDelegate* GetDelegate() const;

	/// Asks the delegate for everything again and shows the cells at `scrollPositionFactor`
	/// (0 = start, 1 = end) of the scroll range.
	void ReloadData(float scrollPositionFactor = 0.0f);
	/// RefreshCellView on every cell in view.
	void RefreshActiveCellViews();
	/// A cell to fill: one kept from earlier with this identifier, else a new one from `create`.
	ScrollListCell* GetCellView(const std::string& identifier, const CellFactory& create);

	int NumberOfCells() const { return static_cast<int>(m_sizes.size()); }
	float ScrollPosition() const { return m_position; }
	/// Clamped to the scroll range; the cells in view follow.
	void SetScrollPosition(float position);
	/// The largest scroll position.
	float ScrollSize() const;
	float ViewportSize() const;
	/// Distance of a cell's leading edge from the content's start.
	float CellPosition(int dataIndex) const;
	/// Scrolls so the cell's point at `cellOffset` (0 = leading edge, 1 = trailing edge) sits at
	/// `scrollerOffset` (0 = start of the view, 1 = end). With `useSpacing` the gap before the
	/// cell counts as part of it. Over `tweenTime` seconds of real time with `ease`, or at once.
	void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
	                     Ease ease = Ease::Linear, float tweenTime = 0.0f, std::function<void()> onComplete = {});
	bool IsJumping() const { return m_jump.IsActive(); }
	/// Cells in view, by data index.
	std::vector<ScrollListCell*> ActiveCells() const;
	RectTransform* Content() const;

	void OnBeginDrag(PointerEventData& event) override;
	void OnDrag(PointerEventData& event) override;
	void OnEndDrag(PointerEventData& event) override;
	void OnScroll(PointerEventData& event) override;

protected:
	void Awake() override;
	void OnDisable() override;
	void Update() override;

private:
	RectTransform* Viewport() const;
	void LayoutContent();
	void UpdateVisibleCells();
	void Recycle(ScrollListCell* cell);
	void Place(ScrollListCell& cell, int dataIndex);
	float LocalDelta(const PointerEventData& event) const;

	ScrollListDelegate* m_delegate = nullptr;
	Ref<Object> m_delegateObject; // set when the delegate is an engine object
	bool m_delegateIsObject = false;
	Ref<RectTransform> m_content;
	Ref<Transform> m_recycled;
	std::vector<float> m_sizes;
	std::vector<float> m_offsets;
	std::map<int, Ref<ScrollListCell>> m_active;
	std::map<std::string, std::vector<Ref<ScrollListCell>>> m_pool;
	float m_position = 0.0f;
	float m_velocity = 0.0f;
	bool m_dragging = false;
	Tween m_jump;
};

} // namespace Engine
