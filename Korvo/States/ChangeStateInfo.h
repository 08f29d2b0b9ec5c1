#pragma once

#include "Korvo/Events/IEventParam.h"
#include "Korvo/States/StateClass.h"

namespace Korvo
{

/// A rollback record: the class of a state that was left and the parameters it had.
class ChangeStateInfo
{
public:
	ChangeStateInfo(Korvo::StateClass stateType, EventParamPtr stateParams)
	    : m_stateType(stateType), m_stateParams(std::move(stateParams))
	{
	}
	Korvo::StateClass StateType() const { return m_stateType; }
	const EventParamPtr& StateParams() const { return m_stateParams; }

private:
	Korvo::StateClass m_stateType;
	EventParamPtr m_stateParams;
};

} // namespace Korvo
