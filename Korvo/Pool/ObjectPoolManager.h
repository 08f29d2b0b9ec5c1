#pragma once

#include <memory>

#include "Korvo/Pool/ObjectPool.h"
#include "Korvo/Singletons/Singleton.h"

namespace Korvo
{

/// The process-wide pool of plain objects of class T: one manager, and so one pool, per class
/// (`ObjectPoolManager<Record>::Instance()->Get()`).
template <typename T> class ObjectPoolManager : public Singleton<ObjectPoolManager<T>>
{
public:
	/// The pool of T, made empty on first use.
	ObjectPool<T>& GetPool()
	{
		if (!m_pool)
			m_pool = std::make_unique<ObjectPool<T>>();
		return *m_pool;
	}
	std::shared_ptr<T> Get() { return GetPool().Get(); }
	bool Return(std::shared_ptr<T> t) { return GetPool().Return(std::move(t)); }

private:
	std::unique_ptr<ObjectPool<T>> m_pool;
};

} // namespace Korvo
