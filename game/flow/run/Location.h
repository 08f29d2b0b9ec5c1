#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class LocationTrigger;
class LocationUnit;

/// One group of monsters of a room: the monsters placed under its LocationUnit and the trigger
/// area that wakes them. A visible location spawns its monsters asleep when its phase starts; a
/// hidden one spawns them only when the hero walks into its area.
class Location : public Engine::Component
{
public:
	/// Set in the template.
	bool hidden = false;
	/// Its monsters exist (and, for a hidden location, were woken).
	bool isClear = false;

	LocationTrigger* GetTrigger() const;
	LocationUnit* GetUnit() const;
	/// Turns the trigger on and, unless hidden, spawns the group asleep.
	void Init();
	/// Turns the placed monsters into the trigger's spawn list: unit holder first, then trigger.
	void Bake();

	static void RegisterType();

protected:
	/// Bakes itself: the placed monsters are the one source of what spawns.
	void Awake() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Ref<LocationTrigger> locationTrigger;
	Engine::Ref<LocationUnit> locationUnit;
};
