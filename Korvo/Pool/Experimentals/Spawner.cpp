/*
 * Moves the clones of one template between a queue of parked ones and a list of those in use, with
 * a record per instance id for its state and use count. A spawn takes the front of the queue; when
 * that is empty it generates a clone, which is parked first and then taken like any other. Despawn
 * is the one way into the queue. Activation changes run outside the lock, because their hooks may
 * re-enter the spawner.
 */
#include "Korvo/Pool/Experimentals/Spawner.h"

#include <iterator>
#include <vector>

#include "Korvo/Pool/IPooler.h"
#include "Korvo/Util/Util.h"
#include "engine/Templates.h"

namespace Korvo::Experimentals
{

using Engine::GameObject;

const std::string& Spawner::Name() const
{
	if (!m_named)
	{
		// The name is what follows the last slash: "Prefab/Pooled/Effect/Effect_Hit" gives
		// "Effect_Hit", and a path without a slash is taken whole. The result is cached, even when
		// empty, so later changes to the path are not seen.
		const size_t slash = component.rfind('/');
		m_name = Engine::Templates::Exists(component) ? component.substr(slash == std::string::npos ? 0 : slash + 1)
		                                              : std::string();
		m_named = true;
	}
	return m_name;
}

void Spawner::Initialize(Engine::Transform* parkUnder)
{
	parent = parkUnder;
	for (int i = 0; i < preload; ++i)
		if (GameObject* clone = Generate())
			Util::TransformIdentityLocal(parkUnder, clone->GetTransform());
}

GameObject* Spawner::Generate()
{
	if (Name().empty())
		return nullptr;
	GameObject* clone = Engine::Templates::Instantiate(component);
	if (!clone)
		return nullptr;
	clone->SetName(Name());
	for (const auto& part : clone->Components())
		if (auto* pooler = dynamic_cast<IPooler*>(part.get()))
			pooler->OnGenerate();
	// A clone without a record gets one in this call, with parked still false, so it is queued
	// rather than ignored as already parked.
	Despawn(clone);
	return clone;
}

void Spawner::Release()
{
	m_poolQueue.clear();
	m_pooledList.clear();
	m_spareNodes.clear();
	m_clones.clear();
}

GameObject* Spawner::TakeParked(Fits fits)
{
	// A loop, not a retry by recursion: a template that cannot be cloned ends the spawn with
	// null instead of asking again for ever.
	while (true)
	{
		std::unique_lock lock(m_lock.mutex);
		if (m_poolQueue.empty())
		{
			// Generate parks its clone through Despawn, which locks this same non-recursive mutex;
			// holding it here would deadlock.
			lock.unlock();
			if (!Generate())
				return nullptr;
			continue;
		}
		const Entry entry = m_poolQueue.front();
		GameObject* object = entry.object.Get();
		if (!object || object->IsDestroying())
		{
			// Went with the parent it was parked under; it leaves the pool for good.
			m_poolQueue.pop_front();
			m_clones.erase(entry.id);
			continue;
		}
		if (!fits(*object))
			return nullptr;
		m_poolQueue.pop_front();
		Clone& clone = m_clones[entry.id];
		clone.parked = false;
		++clone.spawns;
		clone.inUse = List(entry);
		clone.listed = true;
		// The enable hooks may spawn or return clones of this very spawner.
		lock.unlock();
		object->GetTransform()->SetPosition(Engine::Vector3::Zero());
		object->SetActive(true);
		return object;
	}
}

Spawner::InUseList::iterator Spawner::List(const Entry& entry)
{
	if (m_spareNodes.empty())
		return m_pooledList.insert(m_pooledList.end(), entry);
	// Splicing relinks the node without allocating and keeps iterators to it valid, which lets the
	// clone's record hold one in inUse.
	m_pooledList.splice(m_pooledList.end(), m_spareNodes, m_spareNodes.begin());
	const auto listed = std::prev(m_pooledList.end());
	*listed = entry;
	return listed;
}

void Spawner::Unlist(Clone& clone)
{
	if (!clone.listed)
		return;
	// The node is kept, emptied, for the next spawn.
	clone.inUse->object.Reset();
	m_spareNodes.splice(m_spareNodes.end(), m_pooledList, clone.inUse);
	clone.listed = false;
}

void Spawner::Despawn(GameObject* object)
{
	if (!object || object->IsDestroying())
		return;
	const int id = object->GetInstanceID();
	if (const auto known = m_clones.find(id); known != m_clones.end() && known->second.parked)
		return;
	object->SetActive(false);
	OnParking(object);
	std::lock_guard lock(m_lock.mutex);
	// The deactivation may have run hooks that returned it already.
	Clone& clone = m_clones[id];
	if (clone.parked)
		return;
	clone.parked = true;
	// The id is stored beside the reference so that the record can still be erased once the object
	// is gone.
	m_poolQueue.push_back({object, id});
	Unlist(clone);
}

void Spawner::DespawnAll()
{
	// Despawn takes entries out of m_pooledList, so the walk needs a copy. With A, B and C handed
	// out in that order, C is queued first and reused before B and A.
	std::vector<Engine::Ref<GameObject>> live;
	live.reserve(m_pooledList.size());
	for (auto entry = m_pooledList.rbegin(); entry != m_pooledList.rend(); ++entry)
		live.push_back(entry->object);
	for (const auto& object : live)
		Despawn(object.Get());
	// What is left was destroyed while in use.
	for (const Entry& entry : m_pooledList)
		m_clones.erase(entry.id);
	m_pooledList.clear();
}

void Spawner::DespawnAll(std::string_view name)
{
	if (!IsSpawned(name))
		return;
	std::vector<Engine::Ref<GameObject>> matching;
	for (auto entry = m_pooledList.rbegin(); entry != m_pooledList.rend(); ++entry)
		if (entry->object && entry->object->GetName() == name)
			matching.push_back(entry->object);
	for (const auto& object : matching)
		Despawn(object.Get());
}

bool Spawner::IsSpawned(const GameObject* object) const
{
	if (!object)
		return true;
	const auto known = m_clones.find(object->GetInstanceID());
	return known == m_clones.end() || !known->second.parked;
}

bool Spawner::IsSpawned(std::string_view name) const
{
	for (const Entry& entry : m_pooledList)
		if (entry.object && entry.object->GetName() == name)
			return true;
	return false;
}

uint64_t Spawner::SpawnCount(const GameObject* object) const
{
	if (!object)
		return 0;
	const auto known = m_clones.find(object->GetInstanceID());
	// A timed return set while the count is 1 is dropped if the clone has since been returned and
	// spawned again, as the count is then 2.
	return known == m_clones.end() ? 0 : known->second.spawns;
}

} // namespace Korvo::Experimentals
