/*
 * Turns the locale settings of the environment into one of the engine's languages. DeviceLanguage
 * picks a variable and hands its text to LanguageOfLocale, which cuts out the language code,
 * lowers its case and looks it up in a fixed table, leaving Chinese to a check of the region or
 * script. Whatever is not recognised ends as Unknown, so callers get a value instead of an error.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace Engine
{

const std::vector<std::string>& SystemLanguageNames()
{
	// A name's position is the value of its enumerator, so a language added to or moved in the
	// enumeration must change here at the same place: "English" is entry 10, as
	// SystemLanguage::English is 10.
	static const std::vector<std::string> names = {
	    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
	    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
	    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
	    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
	    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
	    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
	    "Unknown"};
	return names;
}

namespace
{
// ISO 639-1 codes of the languages; Chinese is decided by its region or script.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 41> kCodes = {{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
}};

std::string Lowered(std::string_view text)
{
	std::string lowered(text);
	// tolower is defined only for unsigned char values and EOF, hence the cast before the call.
	for (char& c : lowered)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return lowered;
}

SystemLanguage ChineseOf(std::string_view rest)
{
	const std::string tail = Lowered(rest);
	// The marks are searched for anywhere in the rest, so "TW", "Hant" and "Hant_HK" all give
	// Traditional; a rest with none of them, or an empty one, falls through to Simplified.
	for (const std::string_view traditional : {"tw", "hk", "mo", "hant"})
		if (tail.find(traditional) != std::string::npos)
			return SystemLanguage::ChineseTraditional;
	return SystemLanguage::ChineseSimplified;
}
} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale)
{
	// "language[_territory][.codeset][@modifier]"
	const size_t end = locale.find_first_of(".@");
	// Without a codeset or modifier `end` is npos and substr keeps the whole text. "zh_TW.UTF-8"
	// becomes "zh_TW", then code "zh" and rest "TW".
	const std::string_view name = locale.substr(0, end);
	const size_t split = name.find_first_of("_-");
	const std::string code = Lowered(name.substr(0, split));
	// Chinese has no row in the table and must be settled before the search. For a bare "zh", npos
	// + 1 would wrap to 0 and pass the whole name as the region, so empty text is passed instead.
	if (code == "zh")
		return ChineseOf(split == std::string_view::npos ? std::string_view() : name.substr(split + 1));
	for (const auto& [iso, language] : kCodes)
		if (iso == code)
			return language;
	return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage()
{
	// The first variable with text decides alone: with LC_ALL=C and LANG=ko_KR the answer is
	// Unknown, not Korean. A variable set to empty text counts as unset.
	for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
		if (const char* value = std::getenv(variable); value && *value)
			return LanguageOfLocale(value);
	return SystemLanguage::Unknown;
}

} // namespace Engine
