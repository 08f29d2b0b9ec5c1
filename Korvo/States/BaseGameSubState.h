#pragma once

#include <memory>

#include "Korvo/States/ManagedState.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace Korvo
{

class GameStateManager;

/// A game sub-state of GameStateManager; any number run side by side.
/// BaseGameSubState<> is the plain sub-state; BaseGameSubState<TModel, TView> adds a model (an
/// IModel made on first entry and kept across visits) and a view (an IMonoView<TModel> found in
/// the scene at entry and let go at exit).
template <typename TModel = void, typename TView = void> class BaseGameSubState;

template <> class BaseGameSubState<void, void> : public ManagedState<GameStateManager>
{
};

template <typename TModel, typename TView> class BaseGameSubState : public BaseGameSubState<>
{
public:
	TModel* Model() const { return m_model.get(); }
	TView* View() const { return m_view.Get(); }

	/// Makes the model (first visit) and enters it, then finds the view and shows the model;
	/// without a view in the scene the model alone is entered.
	void OnEnter() override
	{
		BaseGameSubState<>::OnEnter();
		OnEnterModel();
		if (!m_view)
			m_view = Engine::Runtime::Instance().FindObjectOfType<TView>();
		if (TView* view = m_view.Get())
			view->OnEnter(*m_model);
	}
	/// Leaves the model (it stays for the next visit) and lets the view go.
	void OnExit() override
	{
		BaseGameSubState<>::OnExit();
		if (m_model)
			m_model->OnExit();
		if (TView* view = m_view.Get())
			view->OnExit();
		m_view = nullptr;
	}

protected:
	virtual void OnEnterModel()
	{
		if (!m_model)
			m_model = std::make_unique<TModel>();
		m_model->OnEnter();
	}

private:
	std::unique_ptr<TModel> m_model;
	Engine::Ref<TView> m_view;
};

} // namespace Korvo
