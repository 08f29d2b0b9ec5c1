#pragma once

#include <memory>
#include <type_traits>

#include "Korvo/UI/UIState.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace Korvo
{

/// A popup in a holder's chain, or a screen sub-state of UIStateManager; it can hold popups of
/// its own. BaseUISubState<> is the plain one; BaseUISubState<TModel, TView> adds a model (made on
/// first entry, kept across visits) and a view (an IUIBaseView<TModel> or IMonoView<TModel>
/// found in the scene at entry, let go at exit; an IUIBaseView follows the popup's cover).
///
/// Remove and RemoveStateImmediately ask the popup's machine and leave the chain alone: close
/// popups through their holder (RemovePopup, SelfRemove).
template <typename TModel = void, typename TView = void> class BaseUISubState;

template <> class BaseUISubState<void, void> : public UIState
{
public:
	/// The popup below in the holder's chain.
	std::shared_ptr<BaseUISubState> PreState() const { return m_preState.lock(); }
	/// The popup above.
	std::shared_ptr<BaseUISubState> NextState() const { return m_nextState.lock(); }

	/// The transform popups of this one are placed under; none here.
	virtual Engine::Transform* OwnerView() const { return nullptr; }
	/// Told when a close was refused because the popup is locked.
	virtual void OnBlockClosePopup() {}
	/// Links `popup` as the one above.
	virtual void SetNextPopup(const std::shared_ptr<BaseUISubState>& popup) { m_nextState = popup; }

private:
	friend class UIState;
	void SetPrePopup(const std::shared_ptr<BaseUISubState>& popup) { m_preState = popup; }

	std::weak_ptr<BaseUISubState> m_preState;
	std::weak_ptr<BaseUISubState> m_nextState;
};

template <typename TModel, typename TView> class BaseUISubState : public BaseUISubState<>
{
public:
	TModel* Model() const { return m_model.get(); }
	TView* View() const { return m_view.Get(); }

	void OnEnter() override
	{
		BaseUISubState<>::OnEnter();
		OnEnterModel();
		OnEnterView();
	}
	/// Closes its own popups, then lets the view go; the model stays for the next visit.
	void OnExit() override
	{
		BaseUISubState<>::OnExit();
		if (TView* view = m_view.Get())
			view->OnExit();
		m_view = nullptr;
	}
	void OnActive() override { Follow(true); }
	void OnInactive() override { Follow(false); }

protected:
	virtual void OnEnterModel()
	{
		if (!m_model)
			m_model = std::make_unique<TModel>();
	}
	/// Finds the view (first visit) and shows the model on it; without a view, nothing.
	virtual void OnEnterView()
	{
		if (!m_view)
			m_view = GetView();
		if (TView* view = m_view.Get())
			view->OnEnter(*m_model);
	}
	/// The first active view of class TView in the loaded scenes.
	virtual TView* GetView() const { return Engine::Runtime::Instance().FindObjectOfType<TView>(); }

private:
	/// Runs the base cover change and lets an IUIBaseView show or hide with it.
	void Follow(bool uncover)
	{
		const bool wasActive = IsActive();
		if (uncover)
			BaseUISubState<>::OnActive();
		else
			BaseUISubState<>::OnInactive();
		TView* view = m_view.Get();
		if constexpr (requires(TView & v) {
			              v.OnActive();
			              v.OnInactive();
		              })
			if (view && IsActive() != wasActive)
				IsActive() ? view->OnActive() : view->OnInactive();
	}

	std::unique_ptr<TModel> m_model;
	Engine::Ref<TView> m_view;
};

} // namespace Korvo
