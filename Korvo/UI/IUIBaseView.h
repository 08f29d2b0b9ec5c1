#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

/// The view of a screen sub-state's model: shown (its canvas enabled) while its state is entered
/// and uncovered, hidden otherwise.
template <typename TModel> class IUIBaseView : public Engine::Component
{
public:
	/// The model shown; owned by the state, valid while it is entered.
	TModel* Model() const { return m_model; }
	/// The canvas shown and hidden; set in the template or by the view.
	Engine::Ref<Engine::Canvas> Canvas;

	virtual void OnEnter(TModel& model)
	{
		m_model = &model;
		OnActive();
	}
	virtual void OnExit() { OnInactive(); }
	virtual void OnActive()
	{
		if (Canvas)
			Canvas->SetEnabled(true);
	}
	virtual void OnInactive()
	{
		if (Canvas)
			Canvas->SetEnabled(false);
	}

protected:
	bool WantsUpdates() const override { return false; }

private:
	TModel* m_model = nullptr;
};
