#pragma once

#include <string>

#include "Korvo/Singletons/ScriptableObjectSingleton.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Korvo
{

/// The settings asset "KorvoTheme": the framework's font and how its buttons answer a press
/// (ButtonAnimation reads the last six values).
class KorvoTheme : public ScriptableObjectSingleton<KorvoTheme>
{
public:
	/// The name of the framework's font; empty for the engine's own.
	std::string fontAsset;
	/// The name of the font's material; empty for none.
	std::string fontMaterial;
	/// The scale of a pressed button.
	Engine::Vector3 buttonInScale{0.96f, 0.96f, 0.96f};
	/// The scale of a released button.
	Engine::Vector3 buttonOutScale{1.0f, 1.0f, 1.0f};
	/// Easing of the press: linear.
	Engine::AnimationCurve buttonInCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	/// Easing of the release: overshoots to twice the way at half time, then settles.
	Engine::AnimationCurve buttonOutCurve = DefaultOutCurve();
	/// Seconds of the press.
	float buttonInDuration = 0.1f;
	/// Seconds of the release.
	float buttonOutDuration = 0.2f;

	static const std::string& FontAsset();
	static const std::string& FontMaterial();
	static Engine::Vector3 ButtonInScale();
	static Engine::Vector3 ButtonOutScale();
	static const Engine::AnimationCurve& ButtonInCurve();
	static const Engine::AnimationCurve& ButtonOutCurve();
	static float ButtonInDuration();
	static float ButtonOutDuration();

	static void RegisterType();

private:
	static Engine::AnimationCurve DefaultOutCurve();
	static const KorvoTheme& Current();
};

} // namespace Korvo
