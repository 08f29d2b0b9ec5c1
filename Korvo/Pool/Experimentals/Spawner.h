#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Korvo/Util/TransformExtensions.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Korvo::Experimentals
{

/// The clones of one template: a first-in-first-out queue of parked (inactive) clones and the
/// list of clones in use. Every clone bears exactly the template's name, the key a pool finds
/// the spawner by. Clones are never destroyed here; they go with the scene objects that hold
/// them. Main thread only; the queue lock only guards the moves between the two collections.
class Spawner
{
public:
	virtual ~Spawner() = default;
	Spawner() = default;
	Spawner(Spawner&&) = default;
	Spawner& operator=(Spawner&&) = default;

	/// The template whose clones this spawner hands out, by path ("Prefab/Pooled/Effect/Effect_Hit").
	/// The last part of the path is the template's name.
	std::string component;
	/// Clones made by Initialize.
	int preload = 0;
	/// Where preloaded clones are parked; set by Initialize.
	Engine::Ref<Engine::Transform> parent;

	/// The template's name, or empty text when there is no such template.
	const std::string& Name() const;

	/// Stores `parent` and makes `preload` parked clones under it with a reset local transform.
	void Initialize(Engine::Transform* parkUnder);
	/// A new parked clone at the scene root, or null when the template cannot be cloned.
	Engine::GameObject* Generate();
	/// Forgets every clone without touching the objects.
	void Release();

	/// The oldest parked clone as a T, active at the world origin; a new clone when none is
	/// parked. Null when the template cannot be cloned or its clones carry no T (then nothing
	/// moves: the parked clones stay parked).
	template <typename T> T* Spawn()
	{
		Engine::GameObject* object =
		    TakeParked([](const Engine::GameObject& o) { return o.GetComponent<T>() != nullptr; });
		return object ? object->GetComponent<T>() : nullptr;
	}
	template <typename T> T* Spawn(Engine::Transform* under) { return Spawn<T>(under, Engine::Vector3::Zero()); }
	/// Then re-parented under `under` with local position `position`, no rotation and scale one.
	template <typename T> T* Spawn(Engine::Transform* under, Engine::Vector3 position)
	{
		T* spawned = Spawn<T>();
		if (spawned)
			TransformExtensions::IdentityLocal(spawned->GetTransform(), under, position);
		return spawned;
	}

	/// Parks a clone now: deactivated, queued, out of the in-use list; it keeps its parent.
	/// Ignored for null, destroyed or already parked objects.
	void Despawn(Engine::GameObject* object);
	void Despawn(Engine::Component* handed) { Despawn(handed ? handed->GetGameObject() : nullptr); }
	/// Parks every clone in use, the latest first, and forgets the ones that were destroyed.
	void DespawnAll();
	/// Parks the live clones in use that bear `name`, the latest first.
	void DespawnAll(std::string_view name);

	/// True unless the object is parked here (so also for an object this spawner never made).
	bool IsSpawned(const Engine::GameObject* object) const;
	bool IsSpawned(const Engine::Component* handed) const
	{
		return IsSpawned(handed ? handed->GetGameObject() : nullptr);
	}
	/// Whether a live clone in use bears `name`.
	bool IsSpawned(std::string_view name) const;

	/// How often this object has been handed out; a timed return compares it so that it never
	/// parks a later use of the same clone.
	uint64_t SpawnCount(const Engine::GameObject* object) const;
	size_t ParkedCount() const { return m_poolQueue.size(); }
	size_t InUseCount() const { return m_pooledList.size(); }

protected:
	/// Runs for a clone being parked, once it is inactive and before it is queued; the game's
	/// spawner leaves it where it is.
	virtual void OnParking(Engine::GameObject* /*object*/) {}

private:
	struct Entry
	{
		Engine::Ref<Engine::GameObject> object;
		int id = 0;
	};
	using InUseList = std::list<Entry>;
	/// What the spawner knows of one clone, by instance id.
	struct Clone
	{
		bool parked = false;
		uint64_t spawns = 0;
		InUseList::iterator inUse;
		bool listed = false;
	};
	/// A lock that a moved spawner does not share: spawners are moved while a template is read.
	struct QueueLock
	{
		QueueLock() = default;
		QueueLock(QueueLock&&) noexcept {}
		QueueLock& operator=(QueueLock&&) noexcept { return *this; }
		std::mutex mutex;
	};
	using Fits = bool (*)(const Engine::GameObject&);

	Engine::GameObject* TakeParked(Fits fits);
	/// Puts an entry at the end of the in-use list, in a spare node when there is one.
	InUseList::iterator List(const Entry& entry);
	void Unlist(Clone& clone);

	std::deque<Entry> m_poolQueue;
	InUseList m_pooledList;
	/// Nodes of clones parked again: a warm spawner hands out clones without allocating.
	InUseList m_spareNodes;
	std::unordered_map<int, Clone> m_clones;
	QueueLock m_lock;
	mutable std::string m_name;
	mutable bool m_named = false;
};

} // namespace Korvo::Experimentals
