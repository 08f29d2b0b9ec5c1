/*
 * Spells each material name in one place; a string here must match the name in the shader exactly.
 */
#pragma once

/// Names of the material properties the combat code sets.
class ShaderKeys
{
public:
	static constexpr const char* MAIN_COL = "_Color";
	static constexpr const char* RANGE_FLOW = "_FlowColor";
	static constexpr const char* RANGE_ANGLE = "_Angle";
	static constexpr const char* DURATION = "_Duration";
	// Has no leading underscore, unlike the other names here.
	static constexpr const char* HIT_EFFECT = "HITEFFECT_ON";
	static constexpr const char* HIT_COLOR = "_HitEffectColor";
	static constexpr const char* HIT_BLEND = "_HitEffectBlend";
	static constexpr const char* MAIN_ALPHA = "_Alpha";
};
