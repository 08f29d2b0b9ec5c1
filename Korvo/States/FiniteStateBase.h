#pragma once

#include <memory>
#include <string>

#include "Korvo/Events/IEventParam.h"
#include "Korvo/States/StateClass.h"

namespace Korvo
{

/// What every state has whatever its owner: its class, the skip-entry flag, the parameters of
/// the current visit and the hooks a machine calls. States are made by their machine
/// (StateClass::Create) and shared: a machine may drop a state while one of its own hooks runs.
/// See FiniteState for the owner's side.
class FiniteStateBase : public std::enable_shared_from_this<FiniteStateBase>
{
public:
	virtual ~FiniteStateBase() = default;

	/// The class the instance was made as.
	StateClass Class() const { return m_class; }

	/// True from construction; when false at entry the entry hook is skipped once (OnReset sets
	/// it back).
	bool IsOnEnter() const { return m_isOnEnter; }
	void SetIsOnEnter(bool isOnEnter) { m_isOnEnter = isOnEnter; }
	/// The parameters of the current visit; null outside a visit.
	const EventParamPtr& StateParams() const { return m_stateParams; }
	/// Stores the parameters of the visit being requested.
	virtual void SetParams(EventParamPtr stateParams) { m_stateParams = std::move(stateParams); }
	/// The parameters are set and have an item at `idx`.
	bool HasParam(int idx) const { return m_stateParams && idx >= 0 && idx < m_stateParams->Length(); }
	virtual std::string PrintLog() const { return {}; }

	virtual void OnEnter() {}
	/// Drops the visit's parameters; derived states call it.
	virtual void OnExit() { m_stateParams = nullptr; }
	/// Runs after every entry (skipped or not); re-arms the entry hook.
	virtual void OnReset() { m_isOnEnter = true; }
	virtual void OnUpdate() {}
	virtual void OnLateUpdate() {}
	virtual void OnFixedUpdate() {}
	virtual void OnDrawGizmos() {}
	virtual void OnGUI() {}

protected:
	/// This state as a handle of its own class, for handing itself to a machine.
	template <typename S> std::shared_ptr<S> SharedAs() { return std::static_pointer_cast<S>(shared_from_this()); }

private:
	friend class StateClass;
	StateClass m_class;
	bool m_isOnEnter = true;
	EventParamPtr m_stateParams;
};

} // namespace Korvo
