#pragma once

#include <memory>
#include <utility>

#include "Korvo/UI/UIBasePopupView.h"

namespace Korvo::UI
{

/// The view of a template popup: it draws its model as soon as it is entered, and again at every
/// OnRefresh.
template <typename TModel> class ExampleUIPopupView : public UIBasePopupView<TModel>
{
public:
	void OnEnter(std::shared_ptr<TModel> model) override
	{
		UIBasePopupView<TModel>::OnEnter(std::move(model));
		this->OnRefresh();
	}

protected:
	/// The record of the visit when it is the popup's own, else null.
	auto* Param() const { return this->Model() ? this->Model()->Param() : nullptr; }
	/// Runs the record's confirm callback once (clearing it first, so a second click does nothing);
	/// whether one was set.
	bool RunConfirmOnce()
	{
		auto* record = this->Model() ? this->Model()->BaseParam().get() : nullptr;
		if (!record || !record->OnConfirmCallback())
			return false;
		const PopupCallback callback = record->OnConfirmCallback();
		record->OnConfirmCallback().Clear();
		callback.Invoke();
		return true;
	}
};

} // namespace Korvo::UI
