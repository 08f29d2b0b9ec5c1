/*
 * Declares the string preference; constructing one stores nothing, because the default is used
 * only on reading.
 */
#pragma once

#include <string>

#include "game/flow/save/PrefsValue.h"

class StringPrefs : public PrefsValue<std::string>
{
public:
	StringPrefs(std::string prefsName, std::string defaultValue)
	    : PrefsValue(std::move(prefsName), std::move(defaultValue))
	{
	}

	std::string Value() const override;
	void SetValue(std::string value) override;
};
