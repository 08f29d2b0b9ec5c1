#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The languages a device can be set to. Assets write them by name ("English").
enum class SystemLanguage
{
	Afrikaans,
	Arabic,
	Basque,
	Belarusian,
	Bulgarian,
	Catalan,
	Chinese,
	Czech,
	Danish,
	Dutch,
	English,
	Estonian,
	Faroese,
	Finnish,
	French,
	German,
	Greek,
	Hebrew,
	Hungarian,
	Icelandic,
	Indonesian,
	Italian,
	Japanese,
	Korean,
	Latvian,
	Lithuanian,
	Norwegian,
	Polish,
	Portuguese,
	Romanian,
	Russian,
	SerboCroatian,
	Slovak,
	Slovenian,
	Spanish,
	Swedish,
	Thai,
	Turkish,
	Ukrainian,
	Vietnamese,
	ChineseSimplified,
	ChineseTraditional,
	Unknown,
};

/// The names of the languages, in the order of the enumeration.
const std::vector<std::string>& SystemLanguageNames();

/// The language a POSIX locale name stands for: "ko_KR.UTF-8" is Korean, "zh_TW" and "zh_Hant"
/// Chinese Traditional, "zh_CN" and a bare "zh" Chinese Simplified; Unknown for "C", "POSIX",
/// empty text and languages of no entry.
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The device's language: the first of $LC_ALL, $LC_MESSAGES and $LANG that is set, as
/// LanguageOfLocale reads it.
SystemLanguage DeviceLanguage();

} // namespace Engine
