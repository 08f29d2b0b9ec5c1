#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.h"

namespace Engine
{

class Collider2D;

/// The trigger contacts between colliders and their delivery. The physics step only queues
/// what began and ended; delivery happens afterwards, when callbacks may freely disable,
/// destroy or create colliders. Each side of a pair hears an exit only after it heard the enter.
class TriggerContacts2D
{
public:
	/// Called during the step.
	void QueueBegin(Collider2D& a, Collider2D& b) { Queue(a, b, true); }
	void QueueEnd(Collider2D& a, Collider2D& b) { Queue(a, b, false); }
	/// After the step: exits first, then enters; pairs in the order their colliders were made,
	/// the older collider's object told first.
	void DeliverQueued();
	/// A collider leaves the world: its contacts end now, and both sides hear it.
	void EndAll(Collider2D& collider);
	void Clear() { m_queue.clear(); }

private:
	struct Event
	{
		Ref<Collider2D> a;
		Ref<Collider2D> b;
		uint32_t serialA;
		uint32_t serialB;
		int idA;
		int idB;
		bool begin;
	};
	void Queue(Collider2D& a, Collider2D& b, bool begin);
	static bool IsCurrent(const Ref<Collider2D>& collider, uint32_t serial);
	static void Begin(Collider2D& a, Collider2D& b);
	static void End(Collider2D& a, Collider2D& b);
	static void TellEnter(const Ref<Collider2D>& listener, const Ref<Collider2D>& other);

	std::vector<Event> m_queue;
};

} // namespace Engine
