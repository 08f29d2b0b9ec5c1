/*
 * Registers the theme's fields and serves them from the shared instance. Fonts and curves are
 * returned as references into that instance, scales and durations as copies. A field name
 * registered here is the name an asset uses for it.
 */
#include "Korvo/Core/KorvoTheme.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

void KorvoTheme::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<KorvoTheme>()
	    .Field("fontAsset", &KorvoTheme::fontAsset)
	    .Field("fontMaterial", &KorvoTheme::fontMaterial)
	    .Field("buttonInScale", &KorvoTheme::buttonInScale)
	    .Field("buttonOutScale", &KorvoTheme::buttonOutScale)
	    .Field("buttonInCurve", &KorvoTheme::buttonInCurve)
	    .Field("buttonOutCurve", &KorvoTheme::buttonOutCurve)
	    .Field("buttonInDuration", &KorvoTheme::buttonInDuration)
	    .Field("buttonOutDuration", &KorvoTheme::buttonOutDuration);
}

Engine::AnimationCurve KorvoTheme::DefaultOutCurve()
{
	// The value runs 0, 2, 1 at times 0, 0.5 and 1. Blending the scale from 0.96 to 1.0 by it
	// without clamping reaches 0.96 + 2 x 0.04 = 1.04 at half time.
	return Engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

const KorvoTheme& KorvoTheme::Current()
{
	// Runs on the first call only, ahead of the instance lookup.
	static const bool registered = (RegisterType(), true);
	(void)registered;
	return InstanceOrDefault();
}

const std::string& KorvoTheme::FontAsset()
{
	return Current().fontAsset;
}

const std::string& KorvoTheme::FontMaterial()
{
	return Current().fontMaterial;
}

Engine::Vector3 KorvoTheme::ButtonInScale()
{
	return Current().buttonInScale;
}

Engine::Vector3 KorvoTheme::ButtonOutScale()
{
	return Current().buttonOutScale;
}

const Engine::AnimationCurve& KorvoTheme::ButtonInCurve()
{
	return Current().buttonInCurve;
}

const Engine::AnimationCurve& KorvoTheme::ButtonOutCurve()
{
	return Current().buttonOutCurve;
}

float KorvoTheme::ButtonInDuration()
{
	return Current().buttonInDuration;
}

float KorvoTheme::ButtonOutDuration()
{
	return Current().buttonOutDuration;
}

} // namespace Korvo
