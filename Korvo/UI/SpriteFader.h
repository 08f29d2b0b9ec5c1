#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvo
{

/// Fades a sprite's opacity while enabled: once from startAlpha to endAlpha, or (isLoop) back and forth for
/// ever with a sine ease after a start delay. Each enable starts over from startAlpha.
class SpriteFader : public Engine::Component
{
public:
	bool isLoop = false;
	/// Seconds before a looping fade starts.
	float startDelay = 0.0f;
	/// Seconds of one fade.
	float fadeTime = 1.0f;
	float startAlpha = 0.0f;
	float endAlpha = 1.0f;
	/// The faded sprite; its own when unset.
	Engine::Ref<Engine::SpriteRenderer> render;

	static void RegisterType();

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo
