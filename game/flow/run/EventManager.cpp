/*
 * Delivers a message to the handlers chained under its run-time class and keeps those chains free
 * of dead entries. Adding, removing, counting and the end of a broadcast all prune, which also
 * drops a chain left empty. Listeners are shared between the map and the copy a broadcast walks,
 * so the removed flag reaches both.
 */
#include "game/flow/run/EventManager.h"

#include <algorithm>

void EventManager::Broadcast(const BaseEventMessage& message)
{
	const std::type_index type = typeid(message);
	const auto found = s_Events.find(type);
	if (found == s_Events.end())
		return;
	// A copy: handlers may change the chain while it is walked.
	const Chain chain = found->second;
	// Liveness is asked just before each call, since an earlier handler may have removed this one
	// or begun destroying its owner.
	for (const std::shared_ptr<Listener>& listener : chain)
		if (listener->IsLive())
			listener->Invoke(message);
	Prune(type);
}

void EventManager::Clear()
{
	// Marked before the map is emptied: a broadcast still walking its copy then skips the rest.
	for (auto& [type, chain] : s_Events)
		for (const std::shared_ptr<Listener>& listener : chain)
			listener->removed = true;
	s_Events.clear();
}

void EventManager::Add(std::type_index type, std::shared_ptr<Listener> listener)
{
	Prune(type);
	Chain& chain = s_Events[type];
	const bool known = std::any_of(chain.begin(), chain.end(),
	                               [&](const std::shared_ptr<Listener>& entry) { return entry->IsSame(*listener); });
	if (!known)
		chain.push_back(std::move(listener));
}

void EventManager::Remove(std::type_index type, const Listener& listener)
{
	const auto found = s_Events.find(type);
	if (found == s_Events.end())
		return;
	for (const std::shared_ptr<Listener>& entry : found->second)
		if (entry->IsSame(listener))
			entry->removed = true;
	Prune(type);
}

int EventManager::Count(std::type_index type)
{
	Prune(type);
	const auto found = s_Events.find(type);
	return found == s_Events.end() ? 0 : static_cast<int>(found->second.size());
}

void EventManager::Prune(std::type_index type)
{
	const auto found = s_Events.find(type);
	if (found == s_Events.end())
		return;
	std::erase_if(found->second, [](const std::shared_ptr<Listener>& entry) { return !entry->IsLive(); });
	if (found->second.empty())
		s_Events.erase(found);
}
