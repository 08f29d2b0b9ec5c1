#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Korvo/States/FiniteStateMachine.h"

namespace Korvo
{

/// Runs any number of states side by side, several of one class included. Deferred requests
/// (SetNextState, SetRemoveState) take effect at the next Update, removals first, then
/// additions, then the update hooks; the immediate forms act at once. Every state that leaves
/// is stored and reused by a later request of its class. The walks run over copies, so states
/// may change the machine from inside their hooks.
template <typename TOwner> class MultiFiniteStateMachine : public FiniteStateMachine<TOwner>
{
public:
	using typename FiniteStateMachine<TOwner>::StatePtr;

	explicit MultiFiniteStateMachine(TOwner* owner) : FiniteStateMachine<TOwner>(owner) {}

	const std::vector<StatePtr>& CurrentStates() const { return m_currentStates; }
	const std::vector<StatePtr>& NextStates() const { return m_nextStates; }
	const std::vector<StatePtr>& RemoveStates() const { return m_removeStates; }
	const std::vector<StatePtr>& StoredStates() const { return m_storedStates; }

	/// Adds a state of `type` to those entered at the next update.
	StatePtr SetNextState(StateClass type, EventParamPtr nextParams) override
	{
		StatePtr state = GetState(type);
		if (!state)
			return nullptr;
		state->SetParams(std::move(nextParams));
		m_nextStates.push_back(state);
		return state;
	}
	StatePtr SetNextStateImmediately(StateClass type, EventParamPtr nextParams) override
	{
		StatePtr state = GetState(type);
		if (!state)
			return nullptr;
		state->SetParams(std::move(nextParams));
		Enter(state);
		return state;
	}
	/// Enters the state at once without its OnEnter (OnReset still runs).
	StatePtr SetNextStateImmediatelyWithoutOnEnter(StateClass type, EventParamPtr nextParams) override
	{
		StatePtr state = GetState(type);
		if (!state)
			return nullptr;
		state->SetIsOnEnter(false);
		state->SetParams(std::move(nextParams));
		Enter(state);
		return state;
	}

	/// A pending state goes straight back to the store (never entered, no OnExit); a current one
	/// is queued to leave at the next update; any other is ignored.
	void SetRemoveState(const StatePtr& state, bool /*isWarnning*/) override
	{
		if (!state)
			return;
		if (Take(m_nextStates, state))
			m_storedStates.push_back(state);
		else if (Contains(m_currentStates, state) && !Contains(m_removeStates, state))
			m_removeStates.push_back(state);
	}
	/// Queues every current state of exactly `type` and stores every pending one.
	void SetRemoveState(StateClass type, bool isWarnning) override
	{
		for (const StatePtr& state : OfClass(m_currentStates, type))
			SetRemoveState(state, isWarnning);
		StorePending(type);
	}
	/// A current state leaves at once (OnExit) into the store; any other is ignored.
	void SetRemoveStateImmediately(const StatePtr& state) override
	{
		if (!Take(m_currentStates, state))
			return;
		// It has left: a removal queued earlier must not run its exit a second time.
		Take(m_removeStates, state);
		state->OnExit();
		m_storedStates.push_back(state);
	}
	/// Every current state of exactly `type` leaves at once, the newest first; pending ones are
	/// stored.
	void SetRemoveStateImmediately(StateClass type)
	{
		std::vector<StatePtr> leaving = OfClass(m_currentStates, type);
		for (auto state = leaving.rbegin(); state != leaving.rend(); ++state)
			SetRemoveStateImmediately(*state);
		StorePending(type);
	}

	void Update() override
	{
		RunRemovals();
		RunAdditions();
		Run(&FiniteStateBase::OnUpdate);
	}
	void LateUpdate() override { Run(&FiniteStateBase::OnLateUpdate); }
	void FixedUpdate() override { Run(&FiniteStateBase::OnFixedUpdate); }
	void DrawGizmos() override { Run(&FiniteStateBase::OnDrawGizmos); }
	void GUI() override { Run(&FiniteStateBase::OnGUI); }

	/// Leaves every current state, the newest first, and stores them and the pending ones.
	void Clear() override
	{
		std::vector<StatePtr> current = std::exchange(m_currentStates, {});
		std::vector<StatePtr> pending = std::exchange(m_nextStates, {});
		m_removeStates.clear();
		for (auto state = current.rbegin(); state != current.rend(); ++state)
			(*state)->OnExit();
		m_storedStates.insert(m_storedStates.end(), current.begin(), current.end());
		m_storedStates.insert(m_storedStates.end(), pending.begin(), pending.end());
	}

	/// The first pending state of `type` or a derived class, else the first such current one;
	/// null when that state is queued to leave.
	StatePtr GetCurrState(StateClass type) const override
	{
		StatePtr found = FirstOf(m_nextStates, type);
		if (!found)
			found = FirstOf(m_currentStates, type);
		return found && Contains(m_removeStates, found) ? nullptr : found;
	}
	/// A current (pending) state of exactly `type`.
	bool IsCurrentState(StateClass type) const override { return !OfClass(m_currentStates, type).empty(); }
	bool IsNextState(StateClass type) const override { return !OfClass(m_nextStates, type).empty(); }

	/// A stored instance of exactly `type` (taken out of the store), else a new one.
	StatePtr GetState(StateClass type)
	{
		const auto stored = std::find_if(m_storedStates.begin(), m_storedStates.end(),
		                                 [type](const StatePtr& state) { return type.IsExactly(state.get()); });
		if (stored == m_storedStates.end())
			return this->MakeState(type);
		StatePtr state = *stored;
		m_storedStates.erase(stored);
		return state;
	}

	/// Moves a current state to `index` in the current list (clamped), keeping the others in order.
	void MoveCurrent(const StatePtr& state, int index)
	{
		if (!Take(m_currentStates, state))
			return;
		const int at = std::clamp(index, 0, static_cast<int>(m_currentStates.size()));
		m_currentStates.insert(m_currentStates.begin() + at, state);
	}

private:
	static bool Contains(const std::vector<StatePtr>& list, const StatePtr& state)
	{
		return std::find(list.begin(), list.end(), state) != list.end();
	}
	static bool Take(std::vector<StatePtr>& list, const StatePtr& state)
	{
		const auto found = std::find(list.begin(), list.end(), state);
		if (found == list.end())
			return false;
		list.erase(found);
		return true;
	}
	static std::vector<StatePtr> OfClass(const std::vector<StatePtr>& list, StateClass type)
	{
		std::vector<StatePtr> matching;
		for (const StatePtr& state : list)
			if (type.IsExactly(state.get()))
				matching.push_back(state);
		return matching;
	}
	static StatePtr FirstOf(const std::vector<StatePtr>& list, StateClass type)
	{
		for (const StatePtr& state : list)
			if (type.IsSameOrSubclass(state.get()))
				return state;
		return nullptr;
	}

	void Enter(const StatePtr& state)
	{
		m_currentStates.push_back(state);
		if (state->IsOnEnter())
			state->OnEnter();
		state->OnReset();
	}
	void StorePending(StateClass type)
	{
		for (size_t i = m_nextStates.size(); i-- > 0;)
			if (type.IsExactly(m_nextStates[i].get()))
			{
				m_storedStates.push_back(m_nextStates[i]);
				m_nextStates.erase(m_nextStates.begin() + static_cast<std::ptrdiff_t>(i));
			}
	}
	void RunRemovals()
	{
		std::vector<StatePtr> leaving;
		for (const StatePtr& state : std::exchange(m_removeStates, {}))
			if (Take(m_currentStates, state))
				leaving.push_back(state);
		for (const StatePtr& state : leaving)
			state->OnExit();
		m_storedStates.insert(m_storedStates.end(), leaving.begin(), leaving.end());
	}
	void RunAdditions()
	{
		for (const StatePtr& state : std::exchange(m_nextStates, {}))
			Enter(state);
	}
	void Run(void (FiniteStateBase::*hook)())
	{
		// A state that another one's hook has removed meanwhile has left and is not run.
		const std::vector<StatePtr> current = m_currentStates;
		for (const StatePtr& state : current)
			if (Contains(m_currentStates, state))
				(state.get()->*hook)();
	}

	std::vector<StatePtr> m_currentStates;
	std::vector<StatePtr> m_nextStates;
	std::vector<StatePtr> m_removeStates;
	std::vector<StatePtr> m_storedStates;
};

} // namespace Korvo
