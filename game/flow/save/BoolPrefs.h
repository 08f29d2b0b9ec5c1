#pragma once

#include "game/flow/save/PrefsValue.h"

/// Stored as the integer 1 or 0; any stored integer but 0 reads true.
class BoolPrefs : public PrefsValue<bool>
{
public:
	BoolPrefs(std::string prefsName, bool defaultValue) : PrefsValue(std::move(prefsName), defaultValue) {}

	bool Value() const override;
	void SetValue(bool value) override;
};
