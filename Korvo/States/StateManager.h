// Korvo/States: state machines, the game-state manager and scene loading.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/EventMessageManager.h"
#include "Korvo/Events/EventParam.h"
#include "Korvo/Singletons/MonoSingletonWithCreateDontDestory.h"
#include "Korvo/States/MultiFiniteStateMachine.h"
#include "Korvo/States/SingleFiniteStateMachine.h"

namespace Korvo
{

/// What the game-state and screen-state managers share: a main machine (one state at a time,
/// TMainState) and a sub machine (any number side by side, TSubState), both run every frame
/// and after-frame, shortcuts to them, and named messages fanned out to their states. TManager
/// says in what order its states hear a message (Deliver). The manager is found in the scene or
/// made on first use, survives scene loads and lives until the application quits.
template <typename TManager, typename TMainState, typename TSubState, bool UsedRollback>
class StateManager : public MonoSingletonWithCreateDontDestory<TManager>
{
public:
	using Main = SingleFiniteStateMachine<TManager>;
	using Sub = MultiFiniteStateMachine<TManager>;
	using StatePtr = typename Main::StatePtr;

	const std::shared_ptr<Main>& MainFSM() const { return m_mainFSM; }
	const std::shared_ptr<Sub>& SubFSM() const { return m_subFSM; }

	/// The sub machine's GetCurrState (pending first, derived classes count, null when queued
	/// to leave) as a sub-state.
	std::shared_ptr<TSubState> GetSubState(StateClass type) const
	{
		return m_subFSM ? std::dynamic_pointer_cast<TSubState>(m_subFSM->GetCurrState(type)) : nullptr;
	}
	template <typename T> std::shared_ptr<T> GetSubState() const
	{
		return std::dynamic_pointer_cast<T>(GetSubState(StateClass::Of<T>()));
	}

	/// The main current state is of `type` or derived from it, or a current sub-state is of
	/// exactly `type`.
	bool IsState(StateClass type) const
	{
		return (m_mainFSM && m_mainFSM->IsCurrentState(type)) || (m_subFSM && m_subFSM->IsCurrentState(type));
	}
	template <typename T> bool IsState() const { return IsState(StateClass::Of<T>()); }

	/// A sub-state entered at the next update (the Immediately forms: before the call returns).
	/// The result is the requested state, null when it is not a sub-state; the request is made
	/// either way.
	std::shared_ptr<TSubState> AddSubState(StateClass type, EventParamPtr nextParams)
	{
		return m_subFSM ? std::dynamic_pointer_cast<TSubState>(m_subFSM->SetNextState(type, std::move(nextParams)))
		                : nullptr;
	}
	template <typename T> std::shared_ptr<T> AddSubState(EventParamPtr nextParams = nullptr)
	{
		return std::dynamic_pointer_cast<T>(AddSubState(StateClass::Of<T>(), std::move(nextParams)));
	}
	std::shared_ptr<TSubState> AddSubStateImmediately(StateClass type, EventParamPtr nextParams)
	{
		return m_subFSM ? std::dynamic_pointer_cast<TSubState>(
		                      m_subFSM->SetNextStateImmediately(type, std::move(nextParams)))
		                : nullptr;
	}
	template <typename T> std::shared_ptr<T> AddSubStateImmediately(EventParamPtr nextParams = nullptr)
	{
		return std::dynamic_pointer_cast<T>(AddSubStateImmediately(StateClass::Of<T>(), std::move(nextParams)));
	}

	/// Sub-states leaving at the next update (the Immediately forms: before the call returns).
	void RemoveSubState(StateClass type)
	{
		if (m_subFSM)
			m_subFSM->SetRemoveState(type, true);
	}
	template <typename T> void RemoveSubState() { RemoveSubState(StateClass::Of<T>()); }
	void RemoveSubState(const StatePtr& state)
	{
		if (m_subFSM)
			m_subFSM->SetRemoveState(state, true);
	}
	void RemoveSubStateImmediately(StateClass type)
	{
		if (m_subFSM)
			m_subFSM->SetRemoveStateImmediately(type);
	}
	template <typename T> void RemoveSubStateImmediately() { RemoveSubStateImmediately(StateClass::Of<T>()); }
	void RemoveSubStateImmediately(const StatePtr& state)
	{
		if (m_subFSM)
			m_subFSM->SetRemoveStateImmediately(state);
	}

	/// The main machine's requests for class T.
	template <typename T> std::shared_ptr<T> SetNextState(EventParamPtr nextParams = nullptr)
	{
		return m_mainFSM
		           ? std::dynamic_pointer_cast<T>(m_mainFSM->SetNextState(StateClass::Of<T>(), std::move(nextParams)))
		           : nullptr;
	}
	template <typename T> std::shared_ptr<T> SetNextStateImmediately(EventParamPtr nextParams = nullptr)
	{
		return m_mainFSM ? std::dynamic_pointer_cast<T>(
		                       m_mainFSM->SetNextStateImmediately(StateClass::Of<T>(), std::move(nextParams)))
		                 : nullptr;
	}

	/// Hands the message to the states in the manager's order, then, with `isAutoRemove`, back
	/// to the pool. Nothing for null.
	void OnEvent(const std::shared_ptr<EventMessage>& msg, bool isAutoRemove)
	{
		if (!msg)
			return;
		Deliver(*msg);
		if (isAutoRemove)
			msg->Remove();
	}

	/// A pooled message to the existing manager, returned to the pool after delivery; nothing is
	/// made when the manager does not exist. A single item is wrapped as EventParam<>::Wrap says
	/// (null: no parameters; a parameter object: unchanged; else a one-item tuple).
	static void Send(std::string msg) { SendParams(std::move(msg), nullptr); }
	template <typename T1> static void Send(std::string msg, T1&& t1)
	{
		if (TManager::IsValid())
			SendParams(std::move(msg), EventParam<>::Wrap(std::forward<T1>(t1)));
	}
	template <typename T1, typename T2> static void Send(std::string msg, T1&& t1, T2&& t2)
	{
		if (TManager::IsValid())
			SendParams(std::move(msg), EventParam<>::Hold(std::forward<T1>(t1), std::forward<T2>(t2)));
	}
	template <typename T1, typename T2, typename T3> static void Send(std::string msg, T1&& t1, T2&& t2, T3&& t3)
	{
		if (TManager::IsValid())
			SendParams(std::move(msg),
			           EventParam<>::Hold(std::forward<T1>(t1), std::forward<T2>(t2), std::forward<T3>(t3)));
	}
	/// Delivers without returning the message to the pool and returns it, so that the sender can
	/// read OutParams and then Remove it; null when the manager does not exist.
	static std::shared_ptr<EventMessage> SendDontRemove(std::string msg, EventParamPtr ps)
	{
		if (!TManager::IsValid())
			return nullptr;
		std::shared_ptr<EventMessage> message = EventMessageManager::CreateMessage(std::move(msg), std::move(ps));
		TManager::Instance()->OnEvent(message, false);
		return message;
	}

protected:
	/// Hands one message to the states, in the manager's order.
	virtual void Deliver(EventMessage& msg) = 0;

	/// Registers (surviving scene loads), then makes the two machines.
	void Awake() override
	{
		MonoSingletonWithCreateDontDestory<TManager>::Awake();
		TManager* self = static_cast<TManager*>(this);
		m_mainFSM = std::make_shared<Main>(self, UsedRollback);
		m_subFSM = std::make_shared<Sub>(self);
	}
	void Update() override
	{
		if (m_mainFSM)
			m_mainFSM->Update();
		if (m_subFSM)
			m_subFSM->Update();
	}
	void LateUpdate() override
	{
		if (m_mainFSM)
			m_mainFSM->LateUpdate();
		if (m_subFSM)
			m_subFSM->LateUpdate();
	}

	/// The main state as TMainState when it is one.
	std::shared_ptr<TMainState> MainState() const
	{
		return m_mainFSM ? std::dynamic_pointer_cast<TMainState>(m_mainFSM->CurrentState()) : nullptr;
	}

private:
	static void SendParams(std::string msg, EventParamPtr ps)
	{
		if (!TManager::IsValid())
			return;
		TManager::Instance()->OnEvent(EventMessageManager::CreateMessage(std::move(msg), std::move(ps)), true);
	}

	std::shared_ptr<Main> m_mainFSM;
	std::shared_ptr<Sub> m_subFSM;
};

} // namespace Korvo
