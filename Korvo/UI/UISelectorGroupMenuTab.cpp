/*
 * Turns a selection into a new layout of the tab bar. OnSelect computes two widths as fractions of
 * the bar, then walks the selectors in list order, and Resize places each tab at the running left
 * edge in m_lastAnchorX. The highlight gets the selected tab's final anchors, tweened or set at
 * once like the tabs.
 */
#include "Korvo/UI/UISelectorGroupMenuTab.h"

#include <algorithm>
#include <vector>

#include "engine/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"

namespace Korvo::UI
{

using Engine::RectTransform;
using Engine::TweenShortcuts;
using Engine::Vector2;

void UISelectorGroupMenuTab::OnSelect(IUISelector* selector, bool isAnimation)
{
	SetSelected(selector);
	const std::vector<IUISelector*> selectors = Selectors();
	std::vector<IUISelectorRectTransform*> tabs;
	for (IUISelector* each : selectors)
		if (auto* tab = dynamic_cast<IUISelectorRectTransform*>(each); tab && tab->rectTransform())
			tabs.push_back(tab);

	// Only the tabs share the width, so the bar is always filled; the rate is kept where the
	// selected tab still has a width of its own.
	const float count = static_cast<float>(tabs.size());
	// Above this rate the selected tab's width would turn negative. With 4 tabs the limit is 4/3;
	// a rate of 0.8 gives the others 0.2 each and leaves 1 - 0.2 x 3 = 0.4 for the selected one. A
	// lone tab takes the full width.
	const float maxRate = tabs.size() > 1 ? count / (count - 1.0f) : 1.0f;
	const float width = count > 0.0f ? std::clamp(minAnchorXRate, 0.0f, maxRate) / count : 0.0f;
	const float chosenWidth = 1.0f - width * (count - 1.0f);

	m_lastAnchorX = 0.0f;
	for (IUISelector* each : selectors)
	{
		const bool isSelect = each == selector;
		auto* tab = dynamic_cast<IUISelectorRectTransform*>(each);
		if (tab && tab->rectTransform())
		{
			Resize(*tab, isSelect ? chosenWidth : width, isSelect, isAnimation);
			tab->OnSelectChange(isSelect, isAnimation);
		}
		else
			each->OnSelectChange(isSelect);
	}
	if (onSelect)
		onSelect(selector);
}

// Calls must come in list order after m_lastAnchorX is reset, since each tab starts where the one
// before ended. With 4 tabs, rate 0.8 and the second selected, the edges are 0, 0.2, 0.6, 0.8 and
// 1.
void UISelectorGroupMenuTab::Resize(IUISelectorRectTransform& tab, float width, bool isChosen, bool isAnimation)
{
	RectTransform* rect = tab.rectTransform();
	const Vector2 anchorMin{m_lastAnchorX, 0.0f};
	const Vector2 anchorMax{m_lastAnchorX + width, 1.0f};
	if (isChosen)
		PlaceHighlight(anchorMin, anchorMax, isAnimation);
	if (isAnimation)
	{
		TweenShortcuts::AnchorMin(rect, anchorMin, kTweenSeconds);
		TweenShortcuts::AnchorMax(rect, anchorMax, kTweenSeconds);
	}
	else
		rect->SetAnchors(anchorMin, anchorMax);
	m_lastAnchorX += width;
}

void UISelectorGroupMenuTab::PlaceHighlight(Vector2 anchorMin, Vector2 anchorMax, bool isAnimation)
{
	RectTransform* highlight = rtForgroundImage.Get();
	if (!highlight)
		return;
	// The highlight covers exactly its anchors, also while they move.
	const Engine::Ref<RectTransform> follow(highlight);
	// Also runs on later tween updates, when the highlight may be gone, so it holds a Ref and not
	// the raw pointer.
	const auto fit = [follow]
	{
		if (follow)
		{
			follow->SetOffsetMin(Vector2{0.0f, 0.0f});
			follow->SetOffsetMax(Vector2{0.0f, 0.0f});
		}
	};
	if (isAnimation)
	{
		TweenShortcuts::AnchorMin(highlight, anchorMin, kTweenSeconds).OnUpdate(fit);
		TweenShortcuts::AnchorMax(highlight, anchorMax, kTweenSeconds).OnUpdate(fit);
		return;
	}
	highlight->SetAnchors(anchorMin, anchorMax);
	fit();
}

void UISelectorGroupMenuTab::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<UISelectorGroupMenuTab>()
	    .Field("minAnchorXRate", &UISelectorGroupMenuTab::minAnchorXRate)
	    .Field("rtForgroundImage", &UISelectorGroupMenuTab::rtForgroundImage);
}

} // namespace Korvo::UI
