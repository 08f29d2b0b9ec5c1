#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Korvo/States/ChangeStateInfo.h"
#include "Korvo/States/FiniteStateMachine.h"

namespace Korvo
{

/// Runs one current state at a time. A request makes a state pending; the change happens at the
/// start of the next Update, or at once with the immediate forms. Every state that leaves is
/// stored and reused by the next request of its class. With rollback on, each change pushes a
/// record of the state left (class and parameters), and Rollback returns to it.
template <typename TOwner> class SingleFiniteStateMachine : public FiniteStateMachine<TOwner>
{
public:
	using typename FiniteStateMachine<TOwner>::StatePtr;

	SingleFiniteStateMachine(TOwner* owner, bool rollback) : FiniteStateMachine<TOwner>(owner), m_usedRollback(rollback)
	{
	}

	const StatePtr& CurrentState() const { return m_currentState; }
	const StatePtr& NextState() const { return m_nextState; }
	bool IsRunRollback() const { return m_isRunRollback; }
	bool UsedRollback() const { return m_usedRollback; }
	const std::vector<ChangeStateInfo>& StateInfoStack() const { return m_stateInfoStack; }
	const std::vector<StatePtr>& StoredStates() const { return m_storedStates; }

	/// Makes a state of `type` pending in place of any other pending one (which is dropped).
	StatePtr SetNextState(StateClass type, EventParamPtr nextParams) override
	{
		m_isRunRollback = false;
		return Request(type, std::move(nextParams), false);
	}
	StatePtr SetNextStateImmediately(StateClass type, EventParamPtr nextParams) override
	{
		m_isRunRollback = false;
		return Request(type, std::move(nextParams), true);
	}
	/// Enters the state at once without its OnEnter (OnReset still runs); the next visit of that
	/// instance enters normally again.
	StatePtr SetNextStateImmediatelyWithoutOnEnter(StateClass type, EventParamPtr nextParams) override
	{
		m_isRunRollback = false;
		StatePtr state = GetState(type);
		if (!state)
			return nullptr;
		state->SetIsOnEnter(false);
		m_nextState = state;
		state->SetParams(std::move(nextParams));
		ChangeState();
		return state;
	}

	/// Leaves the current state (not stored) and drops the pending one; the records and the
	/// store stay.
	void Clear() override
	{
		if (StatePtr current = std::exchange(m_currentState, nullptr))
			current->OnExit();
		m_nextState = nullptr;
	}

	void Update() override
	{
		ChangeState();
		if (StatePtr current = m_currentState)
			current->OnUpdate();
	}
	void LateUpdate() override { Run(&FiniteStateBase::OnLateUpdate); }
	void FixedUpdate() override { Run(&FiniteStateBase::OnFixedUpdate); }
	void DrawGizmos() override { Run(&FiniteStateBase::OnDrawGizmos); }
	void GUI() override { Run(&FiniteStateBase::OnGUI); }

	/// Returns to the state of the newest record with its old parameters, at once or at the next
	/// update; the state left by a rollback is not recorded. False when there is no record.
	bool Rollback(bool immediately) override
	{
		if (m_stateInfoStack.empty())
			return false;
		const ChangeStateInfo record = m_stateInfoStack.back();
		m_stateInfoStack.pop_back();
		m_isRunRollback = true;
		Request(record.StateType(), record.StateParams(), immediately);
		return true;
	}

	/// The current (pending) state is set and of `type` or a class derived from it.
	bool IsCurrentState(StateClass type) const override { return type.IsSameOrSubclass(m_currentState.get()); }
	bool IsNextState(StateClass type) const override { return type.IsSameOrSubclass(m_nextState.get()); }
	/// The newest record is of exactly `type`.
	bool IsPreState(StateClass type) const override
	{
		return !m_stateInfoStack.empty() && m_stateInfoStack.back().StateType() == type;
	}
	/// The class of the newest record; null without records.
	StateClass GetPrevState() const
	{
		return m_stateInfoStack.empty() ? StateClass() : m_stateInfoStack.back().StateType();
	}
	/// The class of the pending state; null without one.
	StateClass GetNextState() const { return m_nextState ? m_nextState->Class() : StateClass(); }

	/// A stored instance of exactly `type` (taken out of the store), else the pending one if it
	/// is of exactly `type` (no longer pending), else a new one.
	StatePtr GetState(StateClass type)
	{
		const auto stored = std::find_if(m_storedStates.begin(), m_storedStates.end(),
		                                 [type](const StatePtr& state) { return type.IsExactly(state.get()); });
		if (stored != m_storedStates.end())
		{
			StatePtr state = *stored;
			m_storedStates.erase(stored);
			return state;
		}
		if (type.IsExactly(m_nextState.get()))
			return std::exchange(m_nextState, nullptr);
		return this->MakeState(type);
	}

private:
	StatePtr Request(StateClass type, EventParamPtr nextParams, bool immediately)
	{
		StatePtr state = GetState(type);
		if (!state)
			return nullptr;
		m_nextState = state;
		state->SetParams(std::move(nextParams));
		if (immediately)
			ChangeState();
		return state;
	}

	/// Leaves the current state (recorded first, so the record keeps its parameters) and enters
	/// the pending one.
	void ChangeState()
	{
		StatePtr entering = std::exchange(m_nextState, nullptr);
		if (!entering)
			return;
		if (StatePtr leaving = std::exchange(m_currentState, nullptr))
		{
			if (m_usedRollback && !m_isRunRollback)
				m_stateInfoStack.push_back(leaving->GenerateChangeStateInfo());
			leaving->OnExit();
			m_storedStates.push_back(leaving);
		}
		m_currentState = entering;
		if (entering->IsOnEnter())
			entering->OnEnter();
		entering->OnReset();
		m_isRunRollback = false;
	}

	void Run(void (FiniteStateBase::*hook)())
	{
		if (StatePtr current = m_currentState)
			(current.get()->*hook)();
	}

	std::vector<ChangeStateInfo> m_stateInfoStack;
	bool m_isRunRollback = false;
	bool m_usedRollback;
	StatePtr m_currentState;
	StatePtr m_nextState;
	std::vector<StatePtr> m_storedStates;
};

} // namespace Korvo
