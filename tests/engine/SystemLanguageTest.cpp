/*
 * Checks how a locale name maps to a language and which environment variable decides the device's
 * language. The mapping cases are plain lookups; the device case changes the process environment
 * and must restore it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/SystemLanguage.h"

using Engine::SystemLanguage;

TEST(SystemLanguage, LocaleNamesGiveTheirLanguage)
{
	// Encoding and modifier are ignored, and the region or script matters for Chinese, where TW,
	// HK and Hant select the traditional form.
	const std::pair<const char*, SystemLanguage> cases[] = {
	    {"ko_KR.UTF-8", SystemLanguage::Korean},
	    {"en_US.UTF-8", SystemLanguage::English},
	    {"de", SystemLanguage::German},
	    {"pt-BR", SystemLanguage::Portuguese},
	    {"fr_CA@euro", SystemLanguage::French},
	    {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
	    {"zh_HK", SystemLanguage::ChineseTraditional},
	    {"zh_Hant", SystemLanguage::ChineseTraditional},
	    {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
	    {"zh", SystemLanguage::ChineseSimplified},
	    {"nb_NO", SystemLanguage::Norwegian},
	    {"vi_VN", SystemLanguage::Vietnamese},
	    {"C", SystemLanguage::Unknown},
	    {"POSIX", SystemLanguage::Unknown},
	    {"", SystemLanguage::Unknown},
	    {"xx_YY", SystemLanguage::Unknown},
	};
	for (const auto& [locale, language] : cases)
		EXPECT_EQ(Engine::LanguageOfLocale(locale), language) << locale;
	// Names are indexed by enum value with Unknown last, so a language added without its name
	// breaks this count.
	EXPECT_EQ(Engine::SystemLanguageNames().size(), static_cast<size_t>(SystemLanguage::Unknown) + 1);
	EXPECT_EQ(Engine::SystemLanguageNames()[static_cast<size_t>(SystemLanguage::ChineseTraditional)],
	          "ChineseTraditional");
}

TEST(SystemLanguage, TheDeviceLanguageComesFromTheFirstLocaleVariableSet)
{
	const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
	// Copies are needed because the calls below may invalidate the pointers in saved, which
	// afterwards only tell set from unset.
	const std::string kept[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
	unsetenv("LC_ALL");
	setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
	setenv("LANG", "en_US.UTF-8", 1);
	EXPECT_EQ(Engine::DeviceLanguage(), SystemLanguage::Japanese);
	// LC_ALL outranks LC_MESSAGES, which outranked LANG above.
	setenv("LC_ALL", "es_ES", 1);
	EXPECT_EQ(Engine::DeviceLanguage(), SystemLanguage::Spanish);
	const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
	for (int i = 0; i < 3; ++i)
		saved[i] ? setenv(names[i], kept[i].c_str(), 1) : unsetenv(names[i]);
}
