#pragma once

namespace Korvo::UI
{

/// One choice of a UISelectorGroup, told whether it is the chosen one.
class IUISelector
{
public:
	virtual ~IUISelector() = default;
	virtual void OnSelectChange(bool isSelect) = 0;
};

} // namespace Korvo::UI
