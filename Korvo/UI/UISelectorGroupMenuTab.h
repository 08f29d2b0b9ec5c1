#pragma once

#include "Korvo/UI/IUISelectorRectTransform.h"
#include "Korvo/UI/UISelectorGroup.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Korvo::UI
{

/// A bar of tabs that share its width by their horizontal anchors, left to right in list order:
/// with n tabs, each unselected tab is (1 / n) x minAnchorXRate wide and the selected one takes
/// the rest. Selecting moves the anchors in 0.3 s tweens (OnSelectForce: at once), and the
/// optional highlight follows the selected tab. Only selectors that are IUISelectorRectTransform
/// take part in the layout.
class UISelectorGroupMenuTab : public UISelectorGroup
{
public:
	static constexpr float kTweenSeconds = 0.3f;

	/// The width share of an unselected tab, set in the template; kept between 0 and the rate at
	/// which the selected tab would have no width left.
	float minAnchorXRate = 1.0f;
	/// A highlight that follows the selected tab.
	Engine::Ref<Engine::RectTransform> rtForgroundImage;

	void OnSelect(IUISelector* selector) override { OnSelect(selector, true); }
	void OnSelectForce(IUISelector* selector) { OnSelect(selector, false); }
	void OnSelect(IUISelector* selector, bool isAnimation);
	using UISelectorGroup::OnSelect;

	/// Registers the bar for templates ("minAnchorXRate", "rtForgroundImage").
	static void RegisterType();

private:
	void Resize(IUISelectorRectTransform& tab, float width, bool isChosen, bool isAnimation);
	void PlaceHighlight(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, bool isAnimation);

	float m_lastAnchorX = 0.0f;
};

} // namespace Korvo::UI
