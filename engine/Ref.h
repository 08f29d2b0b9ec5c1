#pragma once

#include <memory>

#include "engine/Object.h"

namespace Engine
{

/// A weak handle to a game object or component. Once the object is torn down the handle reads
/// as null; it never dangles. Store these, not raw pointers, across frames.
template <typename T>
class Ref
{
public:
	Ref() = default;
	Ref(std::nullptr_t) {}
	Ref(T* object)
	{
		if (object)
			m_anchor = object->Anchor();
	}
	template <typename U>
	Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
	{
	}

	T* Get() const { return m_anchor && m_anchor->object ? static_cast<T*>(m_anchor->object) : nullptr; }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	void Reset() { m_anchor.reset(); }

	friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
	friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
	friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
	std::shared_ptr<ObjectAnchor> m_anchor;
};

} // namespace Engine
