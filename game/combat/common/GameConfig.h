#pragma once

#include "Korvo/Singletons/ScriptableObjectSingleton.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Ease.h"

/// The combat tuning: a settings asset ("GameConfig") loaded once by its type name. The defaults
/// below are what the asset starts from; its own values override them. Read through the static
/// getters; without the asset (logged once) they answer the defaults.
class GameConfig : public Korvo::ScriptableObjectSingleton<GameConfig>
{
public:
	/// The fraction of the remaining way a flying drop item moves at each physics step, by the
	/// flight's progress (0 to 1). Without one in the asset an item never moves.
	Engine::AnimationCurve animationCurveForDropItem;
	/// Drop item flight time in seconds; the flight ends at 95 % of it.
	float dropItemMoveTime = 0.5f;
	/// Seconds a knockback moves the unit, and the pause before the next can start.
	float knockbackDuration = 0.25f;
	float knockbackCooldown = 0.25f;
	/// When set, every knockback moves by overridedKnockbackMagnitude instead of its own magnitude.
	bool useOverridedKnockbackMagnitude = false;
	float overridedKnockbackMagnitude = 2.0f;
	/// Seconds between machine-gun shots, and their muzzle distance.
	float machineGunRapidfire = 0.03f;
	float machineGunMuzzleDist = 0.1f;
	/// Spacing of backward shots.
	float distanceBetweenBackShots = 0.2f;
	/// Reach of lightning skills.
	float thunderRange = 10.0f;
	/// Fade time of the next-level star on ability cards.
	float uiStarFadeDuration = 1.0f;
	Engine::Ease uiStarFadeEase = Engine::Ease::Linear;
	/// Seconds between damage-over-time ticks, and between dome damage ticks.
	float blazeTicks = 1.0f;
	float sprayTicks = 1.0f;
	/// Real seconds before and after the rebirth effect.
	float delayBeforeRebirth = 1.0f;
	float delayAfterRebirth = 1.0f;
	/// Seconds the blinking invincible hero is shown, and hidden.
	float delayInvincibleShow = 0.4f;
	float delayInvincibleHide = 0.1f;

	static const Engine::AnimationCurve& AnimationCurveForDropItem() { return Current().animationCurveForDropItem; }
	static float DropItemMoveTime() { return Current().dropItemMoveTime; }
	static float KnockbackDuration() { return Current().knockbackDuration; }
	static float KnockbackCooldown() { return Current().knockbackCooldown; }
	static bool UseOverridedKnockbackMagnitude() { return Current().useOverridedKnockbackMagnitude; }
	static float OverridedKnockbackMagnitude() { return Current().overridedKnockbackMagnitude; }
	static float MachineGunRapidfire() { return Current().machineGunRapidfire; }
	static float MachineGunMuzzleDist() { return Current().machineGunMuzzleDist; }
	static float DistanceBetweenBackShots() { return Current().distanceBetweenBackShots; }
	static float ThunderRange() { return Current().thunderRange; }
	static float UIStarFadeDuration() { return Current().uiStarFadeDuration; }
	static Engine::Ease UIStarFadeEase() { return Current().uiStarFadeEase; }
	static float BlazeTicks() { return Current().blazeTicks; }
	static float SprayTicks() { return Current().sprayTicks; }
	static float DelayBeforeRebirth() { return Current().delayBeforeRebirth; }
	static float DelayAfterRebirth() { return Current().delayAfterRebirth; }
	static float DelayInvincibleShow() { return Current().delayInvincibleShow; }
	static float DelayInvincibleHide() { return Current().delayInvincibleHide; }

	static void RegisterType();

private:
	static const GameConfig& Current();
};
