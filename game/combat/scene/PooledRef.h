#pragma once

#include <cstdint>

#include "Korvo/Pool/Experimentals/Pool.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

/// A handle to one use of a pooled object: it reads null once that use is over (the object went
/// back to its pool, was handed out again, or is gone), so returning through it can never end
/// somebody else's later use of the same clone.
template <typename T> class PooledRef
{
public:
	PooledRef() = default;
	PooledRef(T* object, Korvo::Experimentals::Pool* pool) : m_object(object), m_pool(pool)
	{
		if (const auto* spawner = Spawner())
			m_use = spawner->SpawnCount(object->GetGameObject());
	}

	T* Get() const
	{
		const auto* spawner = Spawner();
		T* object = m_object.Get();
		return spawner && spawner->IsSpawned(object->GetGameObject()) &&
		               spawner->SpawnCount(object->GetGameObject()) == m_use
		           ? object
		           : nullptr;
	}
	T* operator->() const { return Get(); }
	explicit operator bool() const { return Get() != nullptr; }

	/// Returns the object to its pool when this use still holds it; forgets it either way.
	void Return()
	{
		if (T* object = Get())
			m_pool->Despawn(object);
		Reset();
	}
	void Reset()
	{
		m_object.Reset();
		m_pool.Reset();
	}

private:
	const Korvo::Experimentals::Spawner* Spawner() const
	{
		T* object = m_object.Get();
		Korvo::Experimentals::Pool* pool = m_pool.Get();
		return object && pool ? pool->GetSpawner(object->GetGameObject()->GetName()) : nullptr;
	}

	Engine::Ref<T> m_object;
	Engine::Ref<Korvo::Experimentals::Pool> m_pool;
	uint64_t m_use = 0;
};
