/*
 * Supplies the big-number setting and what it falls back on. Current() registers the fields with
 * the engine's type registry, then hands out the loaded asset, or built-in defaults when there is
 * none.
 */
#include "Korvo/Util/BigNumSetting.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace Korvo
{

void BigNumSetting::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<BigNumSetting>()
	    .Field("FullStringDigit", &BigNumSetting::FullStringDigit)
	    .Field("PointDigit", &BigNumSetting::PointDigit)
	    .Field("LiveDigit", &BigNumSetting::LiveDigit)
	    .Field("words", &BigNumSetting::words);
}

std::vector<std::string> BigNumSetting::DefaultWords()
{
	std::vector<std::string> letters;
	for (char letter = 'a'; letter <= 'z'; ++letter)
		letters.emplace_back(1, letter);
	return letters;
}

int BigNumSetting::GetIndex(char letter) const
{
	// Entries that are not exactly one character never match, and of duplicates the first wins.
	for (size_t i = 0; i < words.size(); ++i)
		if (words[i].size() == 1 && words[i][0] == letter)
			return static_cast<int>(i);
	return -1;
}

const BigNumSetting& BigNumSetting::Current()
{
	// The static's initializer runs RegisterType once, ahead of the first Instance() call.
	static const bool registered = (RegisterType(), true);
	(void)registered;
	// An asset without letters could name no unit, so it counts as missing.
	if (const BigNumSetting* setting = Instance(); setting && !setting->words.empty())
		return *setting;
	// Kept for the life of the process, like a loaded asset.
	static const BigNumSetting* defaults =
	    (Engine::Log::Warning("[Korvo BigNum] no usable BigNumSetting asset; the default setting is used"),
	     new BigNumSetting());
	return *defaults;
}

} // namespace Korvo
