/*
 * Declares a named float preference whose default is fixed at construction and passed along with
 * each read.
 */
#pragma once

#include "game/flow/save/PrefsValue.h"

class FloatPrefs : public PrefsValue<float>
{
public:
	FloatPrefs(std::string prefsName, float defaultValue) : PrefsValue(std::move(prefsName), defaultValue) {}

	float Value() const override;
	void SetValue(float value) override;
};
