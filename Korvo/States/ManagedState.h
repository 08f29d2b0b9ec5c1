#pragma once

#include <memory>

#include "Korvo/States/FiniteState.h"
#include "Korvo/States/FiniteStateMachine.h"

class EventMessage;

namespace Korvo
{

/// A state of one of the framework's state managers (TManager, the machines' owner): it knows
/// its manager, hears the manager's messages and can ask its machine to let it go.
template <typename TManager> class ManagedState : public FiniteState<TManager>
{
public:
	/// The manager whose machine runs this state; set with the parameters of every visit.
	TManager* Owner() const { return m_owner; }

	/// Stores the parameters and takes the manager from the machine; derived states call it first.
	void SetParams(EventParamPtr stateParams) override
	{
		FiniteState<TManager>::SetParams(std::move(stateParams));
		if (auto machine = this->Machine())
			m_owner = machine->Owner();
	}

	/// Asks the machine to let this state go at its next update (a main state's single machine
	/// has no removal, so there it does nothing).
	void Remove()
	{
		if (auto machine = this->Machine())
			machine->SetRemoveState(Self(), true);
	}
	/// The same, at once.
	void RemoveStateImmediately()
	{
		if (auto machine = this->Machine())
			machine->SetRemoveStateImmediately(Self());
	}

	/// A message of the manager; `msg` is valid only during the call.
	virtual void OnEvent(EventMessage& /*msg*/) {}

private:
	std::shared_ptr<FiniteState<TManager>> Self() { return this->template SharedAs<FiniteState<TManager>>(); }

	TManager* m_owner = nullptr;
};

} // namespace Korvo
