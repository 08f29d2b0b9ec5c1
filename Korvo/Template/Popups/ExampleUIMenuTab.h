#pragma once

#include "Korvo/UI/UIBaseMenuTab.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// The lobby's menu tab: the selected tab lifts its icon by 20 and shows its name; the others
/// lower the icon and shrink the name away (over 0.15 s when animated). A click asks the lobby
/// for the tab ("OnTab" with its index).
class ExampleUIMenuTab : public UIBaseMenuTab
{
public:
	static constexpr const char* OnTab = "OnTab";
	static constexpr float kIconLift = 20.0f;
	static constexpr float kSeconds = 0.15f;

	Engine::Ref<Engine::RectTransform> rectIcon;
	Engine::Ref<Engine::Text> textName;

	void OnSelectChange(bool isSelect, bool isAnimation) override;
	void OnClick(int index);
};

} // namespace Korvo::UI
