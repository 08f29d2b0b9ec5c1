#pragma once

#include <cstddef>

#include "engine/Ref.h"

class UnitActor;

/// A handle to one life of a unit. Unit objects come from a pool and are set up again for every
/// spawn, so a plain object handle would turn into whatever unit its object becomes next; this one
/// reads null once the object is gone or has been set up for a new life.
class UnitRef
{
public:
	UnitRef() = default;
	UnitRef(std::nullptr_t) {}
	UnitRef(UnitActor* unit);

	UnitActor* Get() const;
	/// Whether this handle is to the current life of `unit`, a unit known to be alive: read off the
	/// unit itself, without the handle's weak check, as lives are numbered once each.
	bool IsLifeOf(const UnitActor* unit) const;
	UnitActor* operator->() const { return Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	void Reset()
	{
		m_unit.Reset();
		m_named = nullptr;
	}

	friend bool operator==(const UnitRef& a, const UnitRef& b) { return a.Get() == b.Get(); }
	friend bool operator==(const UnitRef& a, const UnitActor* b) { return a.Get() == b; }

private:
	Engine::Ref<UnitActor> m_unit;
	const UnitActor* m_named = nullptr;
	int m_life = 0;
};
