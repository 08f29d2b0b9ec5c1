/*
 * Chooses the settings object that the static getters read: the current instance, one obtained on
 * demand, or a default-built one. A failed lookup is remembered by the resources generation, which
 * limits both the search and the error to one per generation. The registration ties field names to
 * members of the class.
 */
#include "game/combat/common/GameConfig.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"

const GameConfig& GameConfig::Current()
{
	// Static because callers get a reference to it, or to its curve, that must stay valid after
	// the return.
	static const GameConfig defaults;
	// The getters are read every frame: a missing or broken asset is looked for once per
	// resources folder, not at every read.
	static int lookedIn = -1;
	if (instance)
		return *instance;
	// If the lookup fails at generation 4, reads answer the defaults until the number changes, say
	// to 5; then the asset is looked for again.
	if (lookedIn == Engine::Resources::Generation())
		return defaults;
	// Stored before the attempt, so that a failure already counts as looked for at the next read.
	lookedIn = Engine::Resources::Generation();
	if (const GameConfig* asset = Instance())
		return *asset;
	Engine::Log::Error("GameConfig: no usable settings asset '" + AssetName() +
	                   "' in the resources folder; the built-in defaults are used");
	return defaults;
}

void GameConfig::RegisterType()
{
	// A setting added to the class needs its own Field line here, or the registry does not learn
	// of it.
	Engine::TypeRegistry::Instance()
	    .Register<GameConfig>()
	    .Field("animationCurveForDropItem", &GameConfig::animationCurveForDropItem)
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
	    .Field("uiStarFadeEase", &GameConfig::uiStarFadeEase)
	    .Field("blazeTicks", &GameConfig::blazeTicks)
	    .Field("sprayTicks", &GameConfig::sprayTicks)
	    .Field("delayBeforeRebirth", &GameConfig::delayBeforeRebirth)
	    .Field("delayAfterRebirth", &GameConfig::delayAfterRebirth)
	    .Field("delayInvincibleShow", &GameConfig::delayInvincibleShow)
	    .Field("delayInvincibleHide", &GameConfig::delayInvincibleHide);
}
