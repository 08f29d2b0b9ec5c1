#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"

/// Everything a projectile needs for one flight, built from a SkillLevel row and the owner's
/// stats by UtilProj::GetParam and copied into the projectile; `pierce` and `bounce` then count
/// down in the projectile's own copy.
struct ProjParam
{
	/// The template's name in its pool.
	std::string prefab;
	/// Hurts every target it touches and is never used up by hits.
	bool isAoe = false;
	/// Hurts by a damage-over-time buff for as long as a unit touches it, instead of a hit.
	bool isDotDamage = false;
	/// Goes as soon as its owner is no longer alive.
	bool isClearOnDead = false;
	bool isSiblicide = false;
	/// An enemy shield may destroy it.
	bool isDestroyable = false;
	/// Units it may pass through, and walls it may bounce off.
	int pierce = 0;
	int bounce = 0;
	int damage = 0;
	/// The buff value of damage over time.
	float damageRate = 0.0f;
	/// World units per second; below 0.01 it stays where it is (an area strike).
	float moveSpeed = 0.0f;
	/// Seconds; 0 or less means the template's own length.
	float lifeTime = 0.0f;
	float knockback = 0.0f;
	/// Its uniform local scale.
	float scale = 1.0f;
	/// The buff key of damage over time.
	std::string buff;
	/// The team it hurts.
	Team targetTeam = Team::Player2;
	Engine::Vector3 start;
	/// The first flight direction; zero keeps the rotation it spawned with.
	Engine::Vector3 direction;
	/// What it is placed under.
	Engine::Ref<Engine::Transform> parent;
	/// Kept for the skills; the projectile does not read it.
	Engine::Ref<Engine::Transform> target;
};
