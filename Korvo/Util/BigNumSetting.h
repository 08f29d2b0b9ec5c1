#pragma once

#include <string>
#include <vector>

#include "Korvo/Singletons/ScriptableObjectSingleton.h"

namespace Korvo
{

/// The settings asset of big numbers ("BigNumSetting"): how many digits are written in full, the
/// decimals shown with a unit, the significant digits kept, and the letters naming the units.
class BigNumSetting : public ScriptableObjectSingleton<BigNumSetting>
{
public:
	/// Numbers of up to this many digits are written in full.
	int FullStringDigit = 3;
	/// Decimals shown before a unit name.
	int PointDigit = 2;
	/// Significant digits kept by CutOffLiveDigit; 0 keeps every digit.
	int LiveDigit = 0;
	/// The unit letters, one character each, as a bijective numeral: "a".."z", then "aa".
	std::vector<std::string> words = DefaultWords();

	/// The position of a letter in `words`; -1 when absent.
	int GetIndex(char letter) const;
	/// The setting asset, or the defaults (logged once) when the asset is missing.
	static const BigNumSetting& Current();

	static void RegisterType();

private:
	static std::vector<std::string> DefaultWords();
};

} // namespace Korvo
