/*
 * Declares a named int preference that also converts to int, each conversion being a fresh read
 * through Value.
 */
#pragma once

#include "game/flow/save/PrefsValue.h"

class IntPrefs : public PrefsValue<int>
{
public:
	IntPrefs(std::string prefsName, int defaultValue) : PrefsValue(std::move(prefsName), defaultValue) {}

	int Value() const override;
	void SetValue(int value) override;
	operator int() const { return Value(); }
};
