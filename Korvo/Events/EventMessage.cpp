#include "Korvo/Events/EventMessage.h"

#include "Korvo/Events/EventMessageManager.h"
#include "engine/Log.h"

void EventMessage::SetMessage(std::string msg, EventParamPtr ps)
{
	m_msg = std::move(msg);
	m_inParams = std::move(ps);
}

void EventMessage::Remove()
{
	std::shared_ptr<EventMessage> self = weak_from_this().lock();
	m_msg.clear();
	m_inParams = nullptr;
	m_outParams = nullptr;
	// Only pooled messages (made by the manager) are shared; any other is just cleared.
	if (self && !Korvo::EventMessageManager::Instance()->Remove(std::move(self)))
		Engine::Log::Warning("an EventMessage was removed a second time; it is in the pool already");
}
