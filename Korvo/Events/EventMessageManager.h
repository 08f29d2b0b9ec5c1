// Korvo/Events: named messages with typed parameters.
#pragma once

#include <memory>
#include <string>

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Pool/ObjectPool.h"
#include "Korvo/Singletons/Singleton.h"

namespace Korvo
{

/// The pool every state-manager message comes from and goes back to. Messages are neither
/// counted nor capped: the pool keeps every message ever returned. Made on first use; lives for
/// the process.
class EventMessageManager : public Singleton<EventMessageManager>
{
public:
	/// Instance()->MakeMessage(msg, ps).
	static std::shared_ptr<EventMessage> CreateMessage(std::string msg, EventParamPtr ps);

	/// A pooled message (a new one when the pool is empty) carrying `msg` and `ps`.
	std::shared_ptr<EventMessage> MakeMessage(std::string msg, EventParamPtr ps);
	/// Takes a message back; null and a message already in the pool are ignored. Returns
	/// whether it was taken.
	bool Remove(std::shared_ptr<EventMessage> msg);
	/// Messages waiting in the pool.
	int PooledCount() const { return m_pool.Count(); }

private:
	ObjectPool<EventMessage> m_pool;
};

} // namespace Korvo
