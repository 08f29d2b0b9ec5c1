#pragma once

#include <memory>

#include "Korvo/States/ChangeStateInfo.h"
#include "Korvo/States/FiniteStateBase.h"

namespace Korvo
{

template <typename TOwner> class FiniteStateMachine;

/// A state run by a machine of owner type TOwner (a state manager). The machine makes one
/// instance per request when it has none stored and keeps every instance that leaves, so one
/// object is entered and left many times. Each visit: SetParams when requested, OnEnter (unless
/// skipped) and OnReset on entry, the per-frame hooks while current, OnExit when it leaves.
template <typename TOwner> class FiniteState : public FiniteStateBase
{
public:
	using MachineType = FiniteStateMachine<TOwner>;
	using StatePtr = std::shared_ptr<FiniteState>;

	/// Called once by the machine that made the instance.
	virtual void Init(std::weak_ptr<MachineType> machine) { m_machine = std::move(machine); }
	/// The machine that made the instance; null once it is gone.
	std::shared_ptr<MachineType> Machine() const { return m_machine.lock(); }

	/// These forward to the machine's request of the same name (nothing without a machine).
	virtual StatePtr SetNextState(StateClass type, EventParamPtr nextParams)
	{
		auto machine = Machine();
		return machine ? machine->SetNextState(type, std::move(nextParams)) : nullptr;
	}
	virtual StatePtr SetNextStateImmediately(StateClass type, EventParamPtr nextParams)
	{
		auto machine = Machine();
		return machine ? machine->SetNextStateImmediately(type, std::move(nextParams)) : nullptr;
	}
	virtual StatePtr SetNextStateImmediatelyWithoutOnEnter(StateClass type, EventParamPtr nextParams)
	{
		auto machine = Machine();
		return machine ? machine->SetNextStateImmediatelyWithoutOnEnter(type, std::move(nextParams)) : nullptr;
	}

	/// The rollback record of this visit: its class and its current parameters.
	ChangeStateInfo GenerateChangeStateInfo() const { return ChangeStateInfo(Class(), StateParams()); }

private:
	std::weak_ptr<MachineType> m_machine;
};

} // namespace Korvo
