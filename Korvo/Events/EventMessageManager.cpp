/*
 * Hands out messages from one process-wide pool and takes them back; the static form only forwards
 * to the instance, and the pool's answer to a return reaches the caller unchanged.
 */
#include "Korvo/Events/EventMessageManager.h"

namespace Korvo
{

std::shared_ptr<EventMessage> EventMessageManager::CreateMessage(std::string msg, EventParamPtr ps)
{
	return Instance()->MakeMessage(std::move(msg), std::move(ps));
}

std::shared_ptr<EventMessage> EventMessageManager::MakeMessage(std::string msg, EventParamPtr ps)
{
	std::shared_ptr<EventMessage> message = m_pool.Get();
	if (message)
		message->SetMessage(std::move(msg), std::move(ps));
	return message;
}

bool EventMessageManager::Remove(std::shared_ptr<EventMessage> msg)
{
	return m_pool.Return(std::move(msg));
}

} // namespace Korvo
