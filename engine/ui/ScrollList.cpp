/*
 * Scrolls through many items while keeping live cells only for the indices that overlap the view.
 * ReloadData asks the delegate for the count and sizes and turns them into running offsets. Drag,
 * wheel, coasting and jumps then all go through SetScrollPosition, which clamps, moves the content
 * and updates the cells. A cell leaving the view passes from m_active to m_pool under its
 * identifier, and the delegate can get it back by calling the list's GetCellView from its own.
 * Sizes and offsets change only on reload, so new data in the delegate needs a ReloadData call.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListCell.h"
#include "engine/ui/ScrollListDelegate.h"

namespace Engine
{

void ScrollList::Awake()
{
	RectTransform* viewport = Viewport();
	if (!viewport)
	{
		Log::Error("scroll list '" + GetName() + "' needs a rect transform");
		return;
	}
	if (!GetComponent<RectMask>())
		GetGameObject()->AddComponent<RectMask>();
	if (!GetComponent<Graphic>())
		GetGameObject()->AddComponent<Image>()->color = Color::Clear(); // catches drags on empty space
	GameObject* content = GameObject::CreateWith<RectTransform>("Content", viewport);
	m_content = static_cast<RectTransform*>(content->GetTransform());
	// Cells waiting for reuse hang under this inactive object, which takes them out of the active
	// hierarchy without touching their own active flags.
	GameObject* recycled = GameObject::Create("Recycled", viewport);
	recycled->SetActive(false);
	m_recycled = recycled->GetTransform();
	LayoutContent();
}

// Clears all motion, so a list that is enabled again neither resumes an old jump nor coasts on.
void ScrollList::OnDisable()
{
	m_jump.Kill();
	m_velocity = 0.0f;
	m_dragging = false;
}

RectTransform* ScrollList::Viewport() const
{
	Transform* transform = GetTransform();
	return transform->IsRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
}

RectTransform* ScrollList::Content() const
{
	return m_content.Get();
}

// The cast finds out whether the delegate is also an engine object, whose destruction the Ref can
// then reveal. The flag is needed because a null Ref alone could mean either a plain delegate or a
// destroyed one. A plain delegate must outlive its use here or be replaced first.
void ScrollList::SetDelegate(ScrollListDelegate* listDelegate)
{
	m_delegate = listDelegate;
	const Object* object = dynamic_cast<const Object*>(listDelegate);
	m_delegateObject = const_cast<Object*>(object);
	m_delegateIsObject = object != nullptr;
}

ScrollListDelegate* ScrollList::GetDelegate() const
{
	if (m_delegateIsObject && !m_delegateObject)
		return nullptr; // its object is gone
	return m_delegate;
}

float ScrollList::ViewportSize() const
{
	const RectTransform* viewport = Viewport();
	if (!viewport)
		return 0.0f;
	const Vector2 size = viewport->GetSize();
	return orientation == Orientation::Vertical ? size.y : size.x;
}

// Spacing lies between cells and not after the last. Three cells of 100 with spacing 10 and
// padding 5 at both ends have offsets 5, 115 and 225, so the content is 225 + 100 + 5 = 330, and a
// view of 200 leaves a range of 130.
float ScrollList::ScrollSize() const
{
	const float content = m_sizes.empty() ? paddingStart + paddingEnd : m_offsets.back() + m_sizes.back() + paddingEnd;
	return std::max(0.0f, content - ViewportSize());
}

float ScrollList::CellPosition(int dataIndex) const
{
	if (m_offsets.empty())
		return 0.0f;
	return m_offsets[std::clamp(dataIndex, 0, NumberOfCells() - 1)];
}

// Active cells go to the pool before the delegate is asked for anything, so the new layout can
// reuse them. A missing delegate or a negative count gives an empty list, and negative sizes count
// as zero.
void ScrollList::ReloadData(float scrollPositionFactor)
{
	m_jump.Kill();
	m_velocity = 0.0f;
	for (const auto& [index, cell] : std::map<int, Ref<ScrollListCell>>(m_active))
		Recycle(cell.Get());
	m_active.clear();
	m_sizes.clear();
	m_offsets.clear();
	ScrollListDelegate* source = GetDelegate();
	const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
	float at = paddingStart;
	for (int i = 0; i < count; ++i)
	{
		const float size = std::max(0.0f, source->GetCellViewSize(*this, i));
		m_offsets.push_back(at);
		m_sizes.push_back(size);
		at += size + spacing;
	}
	LayoutContent();
	m_position = -1.0f; // forces the cells in view to be laid out
	SetScrollPosition(ScrollSize() * std::clamp(scrollPositionFactor, 0.0f, 1.0f));
}

// The content is pinned to the view's top or left edge and stretched across the other axis. A
// growing position moves it up in a vertical list and left in a horizontal one, hence the opposite
// signs.
void ScrollList::LayoutContent()
{
	RectTransform* content = m_content.Get();
	if (!content)
		return;
	const float length = m_sizes.empty() ? 0.0f : m_offsets.back() + m_sizes.back() + paddingEnd;
	if (orientation == Orientation::Vertical)
	{
		content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
		content->SetPivot({0.5f, 1.0f});
		content->SetSizeDelta({0.0f, length});
		content->SetAnchoredPosition({0.0f, m_position});
	}
	else
	{
		content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
		content->SetPivot({0.0f, 0.5f});
		content->SetSizeDelta({length, 0.0f});
		content->SetAnchoredPosition({-m_position, 0.0f});
	}
}

void ScrollList::SetScrollPosition(float position)
{
	// NaN would pass through the clamp, so any value that is not finite becomes 0 first; this
	// sends infinity to the start, not the end.
	position = std::clamp(std::isfinite(position) ? position : 0.0f, 0.0f, ScrollSize());
	if (position == m_position)
		return;
	m_position = position;
	LayoutContent();
	UpdateVisibleCells();
}

// Takes the most recently kept cell and drops entries whose cell has been destroyed. A reused cell
// is still under the inactive holder while the delegate fills it; Place activates it afterwards.
// The result is null when nothing is kept and `create` is empty or returns null.
ScrollListCell* ScrollList::GetCellView(const std::string& identifier, const CellFactory& create)
{
	auto& kept = m_pool[identifier];
	while (!kept.empty())
	{
		Ref<ScrollListCell> cell = kept.back();
		kept.pop_back();
		if (cell)
			return cell.Get();
	}
	ScrollListCell* cell =
	    create ? create(m_content.Get() ? static_cast<Transform*>(m_content.Get()) : GetTransform()) : nullptr;
	if (cell)
		cell->cellIdentifier = identifier;
	return cell;
}

// Does not touch m_active, so the caller must remove the entry itself, or the same cell would be
// both in view and up for reuse.
void ScrollList::Recycle(ScrollListCell* cell)
{
	if (!cell)
		return;
	cell->dataIndex = cell->cellIndex = -1;
	if (m_recycled)
		cell->GetTransform()->SetParent(m_recycled.Get(), false);
	m_pool[cell->cellIdentifier].emplace_back(cell);
}

// The index must be within m_sizes and m_offsets, as nothing is checked here. Offsets grow
// downwards in a vertical list while y grows upwards, so that offset is negated.
void ScrollList::Place(ScrollListCell& cell, int dataIndex)
{
	cell.dataIndex = cell.cellIndex = dataIndex;
	Transform* transform = cell.GetTransform();
	if (transform->GetParent() != m_content.Get())
		transform->SetParent(m_content.Get(), false);
	cell.GetGameObject()->SetActive(true);
	RectTransform* rect = cell.GetRectTransform();
	if (!rect)
		return;
	const float size = m_sizes[dataIndex];
	const float offset = m_offsets[dataIndex];
	if (orientation == Orientation::Vertical)
	{
		rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
		rect->SetPivot({0.5f, 1.0f});
		rect->SetSizeDelta({0.0f, size});
		rect->SetAnchoredPosition({0.0f, -offset});
	}
	else
	{
		rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
		rect->SetPivot({0.0f, 0.5f});
		rect->SetSizeDelta({size, 0.0f});
		rect->SetAnchoredPosition({offset, 0.0f});
	}
}

// Cells that left the view are released before new ones are requested, so one pass can hand the
// same cell from one end to the other. A cell that merely touches an edge of the view is not
// visible.
void ScrollList::UpdateVisibleCells()
{
	const float start = m_position, end = m_position + ViewportSize();
	// Out of view: back to the pool.
	for (auto it = m_active.begin(); it != m_active.end();)
	{
		const int index = it->first;
		const bool visible =
		    index < NumberOfCells() && m_offsets[index] < end && m_offsets[index] + m_sizes[index] > start;
		if (!it->second || !visible)
		{
			Recycle(it->second.Get());
			it = m_active.erase(it);
		}
		else
			++it;
	}
	ScrollListDelegate* source = GetDelegate();
	if (!source)
		return;
	// Finds the last cell starting at or before the view's start. With offsets 0, 60 and 120,
	// sizes of 50 and a start of 70, the search stops at index 2 and the loop begins at 1. With a
	// start of 55 it begins at 0, which ends at 50 and is skipped.
	const auto first = std::upper_bound(m_offsets.begin(), m_offsets.end(), start);
	for (int i = std::max(0, static_cast<int>(first - m_offsets.begin()) - 1); i < NumberOfCells(); ++i)
	{
		if (m_offsets[i] >= end)
			break;
		if (m_offsets[i] + m_sizes[i] <= start || m_active.count(i))
			continue;
		ScrollListCell* cell = source->GetCellView(*this, i, i);
		if (!cell)
			continue;
		Place(*cell, i);
		m_active[i] = cell;
	}
}

void ScrollList::RefreshActiveCellViews()
{
	// Loops over a copy of the pointers, so a refresh that scrolls the list cannot invalidate the
	// iteration.
	for (ScrollListCell* cell : ActiveCells())
		cell->RefreshCellView();
}

std::vector<ScrollListCell*> ScrollList::ActiveCells() const
{
	std::vector<ScrollListCell*> cells;
	for (const auto& [index, cell] : m_active)
		if (cell)
			cells.push_back(cell.Get());
	return cells;
}

void ScrollList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, Ease ease,
                                 float tweenTime, std::function<void()> onComplete)
{
	if (NumberOfCells() == 0)
		return;
	const int index = std::clamp(dataIndex, 0, NumberOfCells() - 1);
	const float gap = useSpacing && index > 0 ? spacing : 0.0f;
	const float cellStart = m_offsets[index] - gap;
	// With offset 300, size 50, a counted gap of 10, both offsets 0.5 and a view of 200, the
	// target is 290 + 0.5 * 60 - 0.5 * 200 = 220, which centres the cell together with its gap.
	const float target = std::clamp(cellStart + cellOffset * (m_sizes[index] + gap) - scrollerOffset * ViewportSize(),
	                                0.0f, ScrollSize());
	m_jump.Kill();
	m_velocity = 0.0f;
	if (tweenTime <= 0.0f)
	{
		SetScrollPosition(target);
		if (onComplete)
			onComplete();
		return;
	}
	// The tween's callback holds a Ref instead of a bare pointer, so a step after the list is
	// destroyed does nothing.
	const Ref<ScrollList> self(this);
	m_jump = Tweens::FromTo<float>(
	             [self](float position)
	             {
		             if (self)
			             self->SetScrollPosition(position);
	             },
	             m_position, target, tweenTime)
	             .SetEase(ease)
	             .SetUnscaledTime()
	             .SetTarget(this)
	             .OnComplete(std::move(onComplete));
}

// Converts both ends of the movement to local space, so the content follows the pointer at any
// canvas scale. Dragging up or left gives a positive result, which moves the list towards its end.
float ScrollList::LocalDelta(const PointerEventData& event) const
{
	const RectTransform* viewport = Viewport();
	const auto now = viewport->ScreenToLocal(event.position, event.camera);
	const auto before = viewport->ScreenToLocal(event.position - event.delta, event.camera);
	if (!now || !before)
		return 0.0f;
	const Vector2 delta = *now - *before;
	return orientation == Orientation::Vertical ? delta.y : -delta.x;
}

void ScrollList::OnBeginDrag(PointerEventData& /*event*/)
{
	m_jump.Kill();
	m_dragging = true;
	m_velocity = 0.0f;
}

void ScrollList::OnDrag(PointerEventData& event)
{
	const float delta = LocalDelta(event);
	SetScrollPosition(m_position + delta);
	// Averages the old speed with this frame's to smooth out jitter: from rest, 20 units in 0.02 s
	// is 1000 per second and gives 500, then 750 after an equal frame.
	if (const float dt = Time::UnscaledDeltaTime(); dt > 0.0f)
		m_velocity = m_velocity * 0.5f + (delta / dt) * 0.5f;
}

void ScrollList::OnEndDrag(PointerEventData& /*event*/)
{
	m_dragging = false;
	if (!inertia)
		m_velocity = 0.0f;
}

void ScrollList::OnScroll(PointerEventData& event)
{
	m_jump.Kill();
	const float steps = orientation == Orientation::Vertical ? -event.scrollDelta.y : event.scrollDelta.x;
	SetScrollPosition(m_position + steps * scrollSensitivity);
}

void ScrollList::Update()
{
	if (m_dragging || std::fabs(m_velocity) < 1.0f)
		return;
	const float dt = Time::UnscaledDeltaTime();
	const float before = m_position;
	SetScrollPosition(m_position + m_velocity * dt);
	// Raising the rate to the power of dt makes the slowdown independent of frame rate: at 0.135,
	// two steps of half a second keep about 0.367 each, together 0.135.
	m_velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
	if (m_position == before)
		m_velocity = 0.0f; // against an end
}

} // namespace Engine
