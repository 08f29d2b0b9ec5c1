#pragma once

#include <memory>
#include <string>

#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/UI/BaseUISubState.h"
#include "Korvo/UI/UIBasePopupModel.h"
#include "Korvo/UI/UIBasePopupView.h"
#include "Korvo/Util/TransformExtensions.h"
#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Korvo::UI
{

/// A framework popup: a popup of the screen-state manager's chains that, on every visit, makes a
/// new model (TModel, a UIBasePopupModel) holding the record it was opened with, clones its view
/// (TView, a UIBasePopupView<TModel>) from the template at the record's PopupPath + PopupName
/// under its PopupRoot, and destroys the view when it closes.
///
/// A popup class overrides OnEnterModel to hand the model its record, usually with
/// EnterModelWith<MyParam>() (the popup is opened with EventParam<std::shared_ptr<MyParam>>).
/// The record's close callback gets one more function, after the opener's, that closes this
/// very popup; a record with isLockClose refuses every close.
template <typename TModel, typename TView> class UIBasePopupState : public BaseUISubState<>
{
public:
	TModel* Model() const { return m_model.get(); }
	TView* View() const { return m_view.Get(); }

	void OnEnter() override
	{
		BaseUISubState<>::OnEnter();
		OnEnterModel();
		std::weak_ptr<UIState> self = SharedAs<UIState>();
		m_model->AddCloseCallback(
		    [self]
		    {
			    if (auto popup = self.lock())
				    popup->SelfRemove(true);
		    });
		OnEnterView();
	}

	/// Closes its own popups; the model goes (every visit gets a new one) and the view is destroyed.
	void OnExit() override
	{
		BaseUISubState<>::OnExit();
		if (m_model)
			m_model->OnExit();
		m_model = nullptr;
		if (TView* view = m_view.Get())
		{
			Engine::GameObject::Destroy(view->GetGameObject());
			view->OnExit();
		}
		m_view = nullptr;
	}

	bool IsLockClose() const override { return m_model && m_model->BaseParam() && m_model->BaseParam()->IsLockClose(); }

protected:
	/// Makes the model; popup classes then give it their record.
	virtual void OnEnterModel()
	{
		if (!m_model)
			m_model = std::make_shared<TModel>();
	}
	/// Makes the model and enters it with the record of type TParam held in the parameters
	/// (EventParam<std::shared_ptr<TParam>>); false, and the model without a record, otherwise.
	template <typename TParam> bool EnterModelWith()
	{
		UIBasePopupState::OnEnterModel();
		std::shared_ptr<TParam> record;
		if (!IEventParamExtensions::TryCast(StateParams(), record) || !record)
		{
			Engine::Log::Error("popup " + Class().Name() + " was opened without its " + Engine::TypeName<TParam>());
			return false;
		}
		m_model->OnEnter(std::move(record));
		return true;
	}
	/// Clones the view from the record's template and shows the model on it. A missing template
	/// is logged and leaves the popup without a view.
	virtual void OnEnterView()
	{
		if (!m_view)
		{
			const std::string path = m_model->PopupPath() + m_model->PopupName();
			m_view = Util::LoadInstantiate<TView>(path);
			if (!m_view)
			{
				Engine::Log::Error("popup " + Class().Name() + " has no view at '" + path + "'");
				return;
			}
			TransformExtensions::IdentityLocal(m_view->GetTransform(), m_model->PopupRoot());
		}
		m_view->OnEnter(m_model);
	}

private:
	std::shared_ptr<TModel> m_model;
	Engine::Ref<TView> m_view;
};

} // namespace Korvo::UI
