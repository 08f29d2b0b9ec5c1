#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/combat/units/UnitRef.h"

class UnitActor;

/// The units a shape of a skill object touches, from one test to the next: who began touching
/// (an enter) and who stopped (an exit: it moved away, died, or left the registry). A unit is
/// entered once however long it stays.
class UnitContacts
{
public:
	/// Takes the units touching now. Exits come first, then enters in the order of `now`; an
	/// enter handler answers whether to go on (false when its object is done, such as a shot
	/// used up by the hit): the units not entered yet then stay out.
	template <typename Enter, typename Exit>
	void Update(const std::vector<UnitActor*>& now, Enter&& onEnter, Exit&& onExit)
	{
		// The storage of the list before last is used again: no allocation per shot per step.
		std::vector<UnitRef> previous;
		previous.swap(m_spare);
		previous.swap(m_touching);
		// The units touching, as read now: good until a handler runs, which may end units or
		// set them up for a new life.
		m_seen.clear();
		bool handled = false;
		// The units of `now` are alive, so a contact that goes on is found without the handles'
		// weak checks; only a unit no longer touching is looked up through its handle.
		for (UnitRef& ref : previous)
		{
			const auto still =
			    std::find_if(now.begin(), now.end(), [&ref](const UnitActor* unit) { return ref.IsLifeOf(unit); });
			if (still != now.end())
			{
				m_seen.push_back(*still);
				m_touching.push_back(std::move(ref));
			}
			else if (UnitActor* unit = ref.Get())
			{
				onExit(unit);
				handled = true;
			}
		}
		previous.clear();
		m_spare.swap(previous);
		for (UnitActor* unit : now)
		{
			if (handled ? IsTouching(unit) : std::find(m_seen.begin(), m_seen.end(), unit) != m_seen.end())
				continue;
			m_touching.emplace_back(unit);
			handled = true;
			if (!onEnter(unit))
				return;
		}
	}

	/// Ends every contact, telling `onExit` of the units still there.
	template <typename Exit> void Clear(Exit&& onExit)
	{
		std::vector<UnitRef> touching;
		touching.swap(m_touching);
		for (const UnitRef& ref : touching)
			if (UnitActor* unit = ref.Get())
				onExit(unit);
	}

	/// Whether a contact with this life of `unit`, a unit known to be alive, goes on.
	bool IsTouching(const UnitActor* unit) const
	{
		return std::any_of(m_touching.begin(), m_touching.end(),
		                   [unit](const UnitRef& ref) { return ref.IsLifeOf(unit); });
	}
	const std::vector<UnitRef>& Touching() const { return m_touching; }

private:
	std::vector<UnitRef> m_touching;
	std::vector<UnitRef> m_spare;
	std::vector<UnitActor*> m_seen;
};
