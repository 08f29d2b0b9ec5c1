#pragma once

namespace Engine
{
class RectTransform;
}

namespace Korvo::UI
{

/// A choice laid out by a menu-tab bar: it shares the bar's width through its horizontal anchors.
class IUISelectorRectTransform
{
public:
	virtual ~IUISelectorRectTransform() = default;
	virtual Engine::RectTransform* rectTransform() const = 0;
	virtual void OnSelectChange(bool isSelect, bool isAnimation) = 0;
};

} // namespace Korvo::UI
