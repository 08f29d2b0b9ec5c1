/*
 * Gives combat code its settings and registers their fields by name with the type registry.
 * Current prefers the asset that Instance finds and otherwise falls back on a default-built
 * object, so callers get a usable reference either way.
 */
#include "game/combat/GameConfig.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

const GameConfig& GameConfig::Current()
{
	// Asked afresh at each call, so an asset that turns up after a fallback is used from then on.
	if (const GameConfig* asset = Instance())
		return *asset;
	static const GameConfig defaults;
	// A static initialiser runs once, so the error is logged at the first fallback and not at
	// every later read.
	static const bool logged = (Engine::Log::Error("GameConfig: no usable settings asset '" + AssetName() +
	                                               "' in the resources folder; the built-in defaults are used"),
	                            true);
	(void)logged;
	return defaults;
}

void GameConfig::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<GameConfig>()
	    .Field("dropItemMoveTime", &GameConfig::dropItemMoveTime)
	    .Field("knockbackDuration", &GameConfig::knockbackDuration)
	    .Field("knockbackCooldown", &GameConfig::knockbackCooldown)
	    .Field("useOverridedKnockbackMagnitude", &GameConfig::useOverridedKnockbackMagnitude)
	    .Field("overridedKnockbackMagnitude", &GameConfig::overridedKnockbackMagnitude)
	    .Field("machineGunRapidfire", &GameConfig::machineGunRapidfire)
	    .Field("machineGunMuzzleDist", &GameConfig::machineGunMuzzleDist)
	    .Field("distanceBetweenBackShots", &GameConfig::distanceBetweenBackShots)
	    .Field("thunderRange", &GameConfig::thunderRange)
	    .Field("uiStarFadeDuration", &GameConfig::uiStarFadeDuration)
	    .Field("blazeTicks", &GameConfig::blazeTicks)
	    .Field("sprayTicks", &GameConfig::sprayTicks)
	    .Field("delayBeforeRebirth", &GameConfig::delayBeforeRebirth)
	    .Field("delayAfterRebirth", &GameConfig::delayAfterRebirth)
	    .Field("delayInvincibleShow", &GameConfig::delayInvincibleShow)
	    .Field("delayInvincibleHide", &GameConfig::delayInvincibleHide);
}
