#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Korvo
{

/// Press feedback of a button: it shrinks while pressed and springs back when released, as the theme
/// (KorvoTheme) says, on real time so it answers while the game is paused.
///
/// Each press or release scales from wherever the target is at that moment and stops the other
/// movement, so a quick press during a release never jumps.
class ButtonAnimation : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler
{
public:
	/// The control whose interactable state gates the press; its own when unset, none gates nothing.
	Engine::Ref<Engine::Selectable> button;
	/// The transform to scale; its own when unset.
	Engine::Ref<Engine::Transform> target;
	/// The press movement, while it plays.
	Engine::Tween inTweener;
	/// The release movement, while it plays.
	Engine::Tween outTweener;

	/// Plays the press when the button is interactable.
	void OnPointerDown(Engine::PointerEventData& event) override;
	/// Plays the release, interactable or not.
	void OnPointerUp(Engine::PointerEventData& event) override;

	static void RegisterType();

protected:
	void Awake() override;
	void OnEnable() override;
	/// Ends both movements and leaves the target at scale (1, 1, 1).
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	void Play(Engine::Tween& tween, Engine::Tween& other, Engine::Vector3 scale, float seconds,
	          const Engine::AnimationCurve& curve);
};

} // namespace Korvo
