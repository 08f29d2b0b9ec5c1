#pragma once

#include <memory>
#include <string>

#include "Korvo/Events/IEventParam.h"

/// A named message for the running states of a state manager: a name, the sender's parameters
/// and an answer a receiving state may set. Messages are pooled (Korvo::EventMessageManager):
/// a state must not keep one past its own handler, because the manager takes it back after the
/// last state has seen it.
class EventMessage : public std::enable_shared_from_this<EventMessage>
{
public:
	/// The message name.
	const std::string& Msg() const { return m_msg; }
	/// The sender's parameters; null when there are none.
	const EventParamPtr& InParams() const { return m_inParams; }
	/// The answer of a receiving state; null until one answers.
	const EventParamPtr& OutParams() const { return m_outParams; }

	/// Sets the name and the input parameters; the answer is left as it is.
	void SetMessage(std::string msg, EventParamPtr ps);
	/// The way a receiving state answers.
	void Response(EventParamPtr data) { m_outParams = std::move(data); }
	/// The input parameters are set and have an item at `idx`.
	bool IsInParam(int idx) const { return HasItem(m_inParams, idx); }
	bool IsOutParam(int idx) const { return HasItem(m_outParams, idx); }

	/// Clears the message and hands it back to the pool. A message already back in the pool is
	/// left alone (logged), so that it is never handed out to two senders.
	virtual void Remove();
	virtual ~EventMessage() = default;

private:
	static bool HasItem(const EventParamPtr& params, int idx) { return params && idx >= 0 && idx < params->Length(); }

	std::string m_msg;
	EventParamPtr m_inParams;
	EventParamPtr m_outParams;
};
