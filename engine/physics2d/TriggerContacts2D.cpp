/*
 * Turns the begin and end events queued during a physics step into enter and exit callbacks. Queue
 * puts each pair in a fixed order and notes both serials; DeliverQueued drops events whose
 * colliders have changed since and hands the rest to Begin and End. These keep a touch entry in
 * both colliders, whose `heard` flag decides which side is owed an exit.
 */
#include "engine/physics2d/TriggerContacts2D.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace Engine
{

void TriggerContacts2D::Queue(Collider2D& a, Collider2D& b, bool begin)
{
	Collider2D* first = &a;
	Collider2D* second = &b;
	if (second->GetInstanceID() < first->GetInstanceID())
		std::swap(first, second);
	// The ids are copied so that sorting never has to reach into a collider that is already gone.
	m_queue.push_back(
	    {first, second, first->m_serial, second->m_serial, first->GetInstanceID(), second->GetInstanceID(), begin});
}

bool TriggerContacts2D::IsCurrent(const Ref<Collider2D>& collider, uint32_t serial)
{
	// A collider that left the world (and maybe came back) since the step is another contact.
	return collider && collider->m_slot >= 0 && collider->m_serial == serial;
}

void TriggerContacts2D::DeliverQueued()
{
	std::vector<Event> events;
	// Callbacks may cause new events; with the queue swapped out, those wait for the next delivery
	// instead of growing the vector being walked.
	events.swap(m_queue);
	std::stable_sort(events.begin(), events.end(),
	                 [](const Event& x, const Event& y)
	                 {
		                 if (x.begin != y.begin)
			                 return !x.begin;
		                 return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
	                 });
	for (const Event& event : events)
	{
		if (!IsCurrent(event.a, event.serialA) || !IsCurrent(event.b, event.serialB))
			continue;
		if (event.begin)
			Begin(*event.a, *event.b);
		else
			End(*event.a, *event.b);
	}
}

void TriggerContacts2D::Begin(Collider2D& a, Collider2D& b)
{
	if (a.FindTouch(&b))
		return;
	a.m_touching.push_back({&b, false});
	b.m_touching.push_back({&a, false});
	const Ref<Collider2D> first(&a), second(&b);
	TellEnter(first, second);
	TellEnter(second, first);
}

void TriggerContacts2D::TellEnter(const Ref<Collider2D>& listener, const Ref<Collider2D>& other)
{
	// The first side's callback may already have ended the contact.
	if (!listener || !other)
		return;
	Collider2D::Touch* touch = listener->FindTouch(other.Get());
	if (!touch)
		return;
	// Set before the call: if the callback itself ends the contact, this side is still owed its
	// exit, and `touch` may no longer be valid afterwards.
	touch->heard = true;
	listener->GetGameObject()->SendTriggerEnter2D(other.Get());
}

void TriggerContacts2D::End(Collider2D& a, Collider2D& b)
{
	if (!a.FindTouch(&b))
		return;
	const bool aHeard = a.EraseTouch(&b);
	const bool bHeard = b.EraseTouch(&a);
	const Ref<Collider2D> first(&a), second(&b);
	if (aHeard)
		first->GetGameObject()->SendTriggerExit2D(second.Get());
	if (bHeard && first && second)
		second->GetGameObject()->SendTriggerExit2D(first.Get());
}

// Example: a collider disabled inside the first side's enter callback ends a contact that only the
// first side has heard of, so only that side gets an exit.
void TriggerContacts2D::EndAll(Collider2D& collider)
{
	struct Ended
	{
		Ref<Collider2D> other;
		bool selfHeard;
		bool otherHeard;
	};
	// Every pair is taken apart before any callback runs, so callbacks that end other
	// contacts of either side find a consistent picture.
	std::vector<Ended> ended;
	for (const Collider2D::Touch& touch : collider.m_touching)
		ended.push_back({touch.other, touch.heard, touch.other->EraseTouch(&collider)});
	collider.m_touching.clear();
	const Ref<Collider2D> self(&collider);
	for (const Ended& pair : ended)
	{
		if (pair.selfHeard && self && pair.other)
			self->GetGameObject()->SendTriggerExit2D(pair.other.Get());
		if (pair.otherHeard && self && pair.other)
			pair.other->GetGameObject()->SendTriggerExit2D(self.Get());
	}
}

} // namespace Engine
