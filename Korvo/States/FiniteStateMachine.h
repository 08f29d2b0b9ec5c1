#pragma once

#include <memory>

#include "Korvo/States/FiniteState.h"

namespace Korvo
{

/// The machine interface both machines share; every operation does nothing, or gives null or
/// false, here. Machines are made with std::make_shared (their states keep a weak handle back).
/// Main thread only; states may call the machine from inside their own hooks.
template <typename TOwner> class FiniteStateMachine : public std::enable_shared_from_this<FiniteStateMachine<TOwner>>
{
public:
	using State = FiniteState<TOwner>;
	using StatePtr = std::shared_ptr<State>;

	explicit FiniteStateMachine(TOwner* owner) : m_owner(owner) {}
	virtual ~FiniteStateMachine() = default;
	FiniteStateMachine(const FiniteStateMachine&) = delete;
	FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

	TOwner* Owner() const { return m_owner; }

	virtual void Clear() {}
	virtual void Update() {}
	virtual void LateUpdate() {}
	virtual void FixedUpdate() {}
	virtual void DrawGizmos() {}
	virtual void GUI() {}
	/// Each returns the state instance that was requested (null when none could be made).
	virtual StatePtr SetNextState(StateClass /*type*/, EventParamPtr /*stateParams*/) { return nullptr; }
	virtual StatePtr SetNextStateImmediately(StateClass /*type*/, EventParamPtr /*stateParams*/) { return nullptr; }
	virtual StatePtr SetNextStateImmediatelyWithoutOnEnter(StateClass /*type*/, EventParamPtr /*stateParams*/)
	{
		return nullptr;
	}
	/// `isWarnning` is accepted for callers' sake and never read.
	virtual void SetRemoveState(const StatePtr& /*state*/, bool /*isWarnning*/) {}
	virtual void SetRemoveState(StateClass /*type*/, bool /*isWarnning*/) {}
	virtual void SetRemoveStateImmediately(const StatePtr& /*state*/) {}
	virtual void AddState(StatePtr /*state*/) {}
	virtual StatePtr GetCurrState(StateClass /*type*/) const { return nullptr; }
	virtual bool IsCurrentState(StateClass /*type*/) const { return false; }
	virtual bool IsNextState(StateClass /*type*/) const { return false; }
	virtual bool IsPreState(StateClass /*type*/) const { return false; }
	virtual bool Rollback(bool /*immediately*/) { return false; }

protected:
	/// A new instance of `type` bound to this machine; null when the class cannot be made or is
	/// not a state of this owner.
	StatePtr MakeState(StateClass type)
	{
		StatePtr state = std::dynamic_pointer_cast<State>(type.Create());
		if (state)
			state->Init(this->weak_from_this());
		return state;
	}

private:
	TOwner* m_owner;
};

} // namespace Korvo
