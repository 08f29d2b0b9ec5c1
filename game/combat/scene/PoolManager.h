#pragma once

#include <string>

#include "Korvo/Pool/Experimentals/Pool.h"
#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"

/// The game's five object pools, cloned from the templates ResourceManager names at every game
/// set-up and gone with the scene. A pool whose template fails to clone stays null.
class PoolManager : public Korvo::MonoSingleton<PoolManager>
{
public:
	using Pool = Korvo::Experimentals::Pool;

	/// Units and drop items.
	static Pool* Unit() { return s_unit.Get(); }
	/// Projectiles and skill shots.
	static Pool* Bullet() { return s_bullet.Get(); }
	/// Skill objects (domes, shields) and buff effects.
	static Pool* Ability() { return s_ability.Get(); }
	/// Floating combat texts.
	static Pool* UI() { return s_ui.Get(); }
	/// Effects and range markers.
	static Pool* Effect() { return s_effect.Get(); }

	/// Clones and initialises Unit, Bullet, Ability, UI and Effect, in this order, under this object.
	void Initialize();
	/// Returns every clone in use, pool by pool in the same order.
	void Release();
	/// Releases one pool (null: nothing).
	static void ReleasePool(Pool* pool);

protected:
	bool WantsUpdates() const override { return false; }

private:
	Pool* InitPool(const char* kind, const std::string& templatePath);

	static inline Engine::Ref<Pool> s_unit;
	static inline Engine::Ref<Pool> s_bullet;
	static inline Engine::Ref<Pool> s_ability;
	static inline Engine::Ref<Pool> s_ui;
	static inline Engine::Ref<Pool> s_effect;
};
