#pragma once

#include <memory>

#include "Korvo/Events/IEventParam.h"
#include "Korvo/Util/TransformExtensions.h"
#include "Korvo/Util/Util.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace Korvo::Demo
{

/// A popup opened without the screen-state framework (UIPopupManager_NonFramework): a component
/// on a template object of its own, given its parameters, entered, and left when it closes.
/// UIBasePopup<> is the plain base; UIBasePopup<TModel, TView> holds a framework popup model and
/// clones the model's view template under itself.
template <typename TModel = void, typename TView = void> class UIBasePopup;

template <> class UIBasePopup<void, void> : public Engine::Component
{
public:
	virtual void SetParams(EventParamPtr param) = 0;
	virtual void OnEnter() = 0;
	virtual void OnExit() = 0;

protected:
	bool WantsUpdates() const override { return false; }
};

template <typename TModel, typename TView> class UIBasePopup : public UIBasePopup<>
{
public:
	std::shared_ptr<TModel> Model;
	Engine::Ref<TView> View;
	EventParamPtr Param;

	void SetParams(EventParamPtr param) override { Param = std::move(param); }
	void OnEnter() override
	{
		OnEnterModel();
		Engine::Ref<UIBasePopup<>> self(this);
		Model->AddCloseCallback(
		    [self]
		    {
			    if (self)
				    ClosePopupOf(self.Get());
		    });
		OnEnterView();
		if (View)
			View->OnEnter(Model);
	}
	void OnExit() override
	{
		if (Model)
			Model->OnExit();
		Model = nullptr;
		if (TView* view = View.Get())
		{
			Engine::GameObject::Destroy(view->GetGameObject());
			view->OnExit();
		}
		View = nullptr;
	}

protected:
	/// Makes the model; without parameters it is entered with no record, with them the popup
	/// class hands the record over.
	virtual void OnEnterModel()
	{
		if (!Model)
			Model = std::make_shared<TModel>();
		if (!Param)
			Model->OnEnter(nullptr);
	}
	/// Clones the view from the model's template under this popup; a missing one is logged.
	virtual void OnEnterView()
	{
		if (View)
			return;
		const std::string path = Model->PopupPath() + Model->PopupName();
		View = Util::LoadInstantiate<TView>(path);
		if (!View)
		{
			Engine::Log::Error("popup " + GetGameObject()->GetName() + " has no view at '" + path + "'");
			return;
		}
		TransformExtensions::IdentityLocal(View->GetTransform(), GetTransform());
	}

private:
	/// Closes this popup with the manager it was opened by (defined with the manager).
	static void ClosePopupOf(UIBasePopup<>* popup);
};

} // namespace Korvo::Demo
