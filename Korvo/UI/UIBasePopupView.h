#pragma once

#include <memory>

#include "Korvo/UI/UIBasePopupParam.h"
#include "engine/Component.h"

namespace Korvo::UI
{

/// The view component of a framework popup, cloned from the record's template when the popup
/// opens and destroyed when it closes. UIBasePopupView<> is the plain base; UIBasePopupView<TModel>
/// shows a UIBasePopupModel and redraws from it in OnRefresh.
template <typename TModel = void> class UIBasePopupView;

template <> class UIBasePopupView<void> : public Engine::Component
{
protected:
	bool WantsUpdates() const override { return false; }
};

template <typename TModel> class UIBasePopupView : public UIBasePopupView<>
{
public:
	/// The model of the visit; shared with the popup state, so it outlives the state's hold on it
	/// until the view itself is gone.
	TModel* Model() const { return m_model.get(); }

	virtual void OnEnter(std::shared_ptr<TModel> model) { m_model = std::move(model); }
	virtual void OnExit() {}
	virtual void OnRefresh() {}
	virtual void OnEnterComplete() {}

	/// The close button: unless the popup is locked, runs the record's close callback (the
	/// opener's functions first, then the one that closes this popup) and clears it, so that a
	/// second click does nothing. A locked popup keeps its callback for a later click.
	virtual void OnCloseClick()
	{
		UIBasePopupParam<>* record = m_model ? m_model->BaseParam().get() : nullptr;
		if (!record || record->IsLockClose() || !record->OnCloseCallback())
			return;
		const PopupCallback callback = record->OnCloseCallback();
		record->OnCloseCallback().Clear();
		callback.Invoke();
	}

private:
	std::shared_ptr<TModel> m_model;
};

} // namespace Korvo::UI
