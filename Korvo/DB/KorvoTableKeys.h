/*
 * Gives the localisation rows compile-time names, so a misspelt constant stops the build, while a
 * misspelt literal shows up only at run time as the localiser's "Not Find : " text. Each constant
 * is a view over a string literal, so it allocates nothing and stays valid for the whole run. The
 * constants can be passed straight to KorvoLocalize::Localize, which takes a view and looks the
 * row up by that text. Nothing here checks that the table really holds a row for a key.
 */
#pragma once

#include <string_view>

namespace Korvo::Table
{

/// The keys of the localisation table's rows, each constant named as its value. Keep this list and the sheet
/// sheets/KorvoLocalization.tsv together.
struct KorvoTableKeys
{
	// Eight keys, 1001 to 1008 without a gap. KorvoLocalize::Column tells nine columns apart, so
	// these numbers do not pair off one to one with its languages; do not derive a key from a
	// language's position.
	static constexpr std::string_view KorvoLocalization_Language_1001 = "KorvoLocalization_Language_1001";
	static constexpr std::string_view KorvoLocalization_Language_1002 = "KorvoLocalization_Language_1002";
	static constexpr std::string_view KorvoLocalization_Language_1003 = "KorvoLocalization_Language_1003";
	static constexpr std::string_view KorvoLocalization_Language_1004 = "KorvoLocalization_Language_1004";
	static constexpr std::string_view KorvoLocalization_Language_1005 = "KorvoLocalization_Language_1005";
	static constexpr std::string_view KorvoLocalization_Language_1006 = "KorvoLocalization_Language_1006";
	static constexpr std::string_view KorvoLocalization_Language_1007 = "KorvoLocalization_Language_1007";
	static constexpr std::string_view KorvoLocalization_Language_1008 = "KorvoLocalization_Language_1008";
	// Ten keys, 1001 to 1010. Localize(KorvoLocalization_UICommon_1001) gives that row's text in
	// the current language, or "Not Find : KorvoLocalization_UICommon_1001" when the table has no
	// such row.
	static constexpr std::string_view KorvoLocalization_UICommon_1001 = "KorvoLocalization_UICommon_1001";
	static constexpr std::string_view KorvoLocalization_UICommon_1002 = "KorvoLocalization_UICommon_1002";
	static constexpr std::string_view KorvoLocalization_UICommon_1003 = "KorvoLocalization_UICommon_1003";
	static constexpr std::string_view KorvoLocalization_UICommon_1004 = "KorvoLocalization_UICommon_1004";
	static constexpr std::string_view KorvoLocalization_UICommon_1005 = "KorvoLocalization_UICommon_1005";
	static constexpr std::string_view KorvoLocalization_UICommon_1006 = "KorvoLocalization_UICommon_1006";
	static constexpr std::string_view KorvoLocalization_UICommon_1007 = "KorvoLocalization_UICommon_1007";
	static constexpr std::string_view KorvoLocalization_UICommon_1008 = "KorvoLocalization_UICommon_1008";
	static constexpr std::string_view KorvoLocalization_UICommon_1009 = "KorvoLocalization_UICommon_1009";
	static constexpr std::string_view KorvoLocalization_UICommon_1010 = "KorvoLocalization_UICommon_1010";
	// A group of one still carries a number, so a second key can join it as 1002 without renaming
	// this one.
	static constexpr std::string_view KorvoLocalization_Attendance_1001 = "KorvoLocalization_Attendance_1001";
	// Four keys, 1001 to 1004. To rename one, change the constant, its value and the key cell of
	// the sheet's row together, since the lookup compares the value with the row's key.
	static constexpr std::string_view KorvoLocalization_Terms_1001 = "KorvoLocalization_Terms_1001";
	static constexpr std::string_view KorvoLocalization_Terms_1002 = "KorvoLocalization_Terms_1002";
	static constexpr std::string_view KorvoLocalization_Terms_1003 = "KorvoLocalization_Terms_1003";
	static constexpr std::string_view KorvoLocalization_Terms_1004 = "KorvoLocalization_Terms_1004";
	// Only the value reaches the table. A copied line whose identifier is changed but whose value
	// is not still compiles, and fetches the text of the old row.
	static constexpr std::string_view KorvoLocalization_Alert_1001 = "KorvoLocalization_Alert_1001";
	// Four keys, 1001 to 1004. Their order in this list has no effect, because rows are found by
	// text and not by position.
	static constexpr std::string_view KorvoLocalization_Review_1001 = "KorvoLocalization_Review_1001";
	static constexpr std::string_view KorvoLocalization_Review_1002 = "KorvoLocalization_Review_1002";
	static constexpr std::string_view KorvoLocalization_Review_1003 = "KorvoLocalization_Review_1003";
	static constexpr std::string_view KorvoLocalization_Review_1004 = "KorvoLocalization_Review_1004";
	// Five keys, 1001 to 1005. Removing a constant breaks the build wherever it is used by name,
	// but a key spelt out as a literal gives no such warning.
	static constexpr std::string_view KorvoLocalization_IDFA_1001 = "KorvoLocalization_IDFA_1001";
	static constexpr std::string_view KorvoLocalization_IDFA_1002 = "KorvoLocalization_IDFA_1002";
	static constexpr std::string_view KorvoLocalization_IDFA_1003 = "KorvoLocalization_IDFA_1003";
	static constexpr std::string_view KorvoLocalization_IDFA_1004 = "KorvoLocalization_IDFA_1004";
	static constexpr std::string_view KorvoLocalization_IDFA_1005 = "KorvoLocalization_IDFA_1005";
	// The longest run, 1001 to 1017. The number is part of the text, so every digit must match the
	// sheet.
	static constexpr std::string_view KorvoLocalization_Setting_1001 = "KorvoLocalization_Setting_1001";
	static constexpr std::string_view KorvoLocalization_Setting_1002 = "KorvoLocalization_Setting_1002";
	static constexpr std::string_view KorvoLocalization_Setting_1003 = "KorvoLocalization_Setting_1003";
	static constexpr std::string_view KorvoLocalization_Setting_1004 = "KorvoLocalization_Setting_1004";
	static constexpr std::string_view KorvoLocalization_Setting_1005 = "KorvoLocalization_Setting_1005";
	static constexpr std::string_view KorvoLocalization_Setting_1006 = "KorvoLocalization_Setting_1006";
	static constexpr std::string_view KorvoLocalization_Setting_1007 = "KorvoLocalization_Setting_1007";
	static constexpr std::string_view KorvoLocalization_Setting_1008 = "KorvoLocalization_Setting_1008";
	static constexpr std::string_view KorvoLocalization_Setting_1009 = "KorvoLocalization_Setting_1009";
	static constexpr std::string_view KorvoLocalization_Setting_1010 = "KorvoLocalization_Setting_1010";
	static constexpr std::string_view KorvoLocalization_Setting_1011 = "KorvoLocalization_Setting_1011";
	static constexpr std::string_view KorvoLocalization_Setting_1012 = "KorvoLocalization_Setting_1012";
	static constexpr std::string_view KorvoLocalization_Setting_1013 = "KorvoLocalization_Setting_1013";
	static constexpr std::string_view KorvoLocalization_Setting_1014 = "KorvoLocalization_Setting_1014";
	static constexpr std::string_view KorvoLocalization_Setting_1015 = "KorvoLocalization_Setting_1015";
	static constexpr std::string_view KorvoLocalization_Setting_1016 = "KorvoLocalization_Setting_1016";
	static constexpr std::string_view KorvoLocalization_Setting_1017 = "KorvoLocalization_Setting_1017";
	// Seven keys, 1001 to 1007, each with its own row in the sheet.
	static constexpr std::string_view KorvoLocalization_SaveLoad_1001 = "KorvoLocalization_SaveLoad_1001";
	static constexpr std::string_view KorvoLocalization_SaveLoad_1002 = "KorvoLocalization_SaveLoad_1002";
	static constexpr std::string_view KorvoLocalization_SaveLoad_1003 = "KorvoLocalization_SaveLoad_1003";
	static constexpr std::string_view KorvoLocalization_SaveLoad_1004 = "KorvoLocalization_SaveLoad_1004";
	static constexpr std::string_view KorvoLocalization_SaveLoad_1005 = "KorvoLocalization_SaveLoad_1005";
	static constexpr std::string_view KorvoLocalization_SaveLoad_1006 = "KorvoLocalization_SaveLoad_1006";
	static constexpr std::string_view KorvoLocalization_SaveLoad_1007 = "KorvoLocalization_SaveLoad_1007";
	// This prefix begins with the same letters as the Language group. Code that selects keys by
	// prefix must include the underscore, as in "KorvoLocalization_Language_", or it picks up this
	// key too.
	static constexpr std::string_view KorvoLocalization_LanguagePopup_1001 = "KorvoLocalization_LanguagePopup_1001";
	// This group counts from 1 to 4 without padding, unlike the others, which start at 1001. A key
	// built from a number n is "KorvoLocalization_Toast_" followed by n, so 3 gives
	// KorvoLocalization_Toast_3.
	static constexpr std::string_view KorvoLocalization_Toast_1 = "KorvoLocalization_Toast_1";
	static constexpr std::string_view KorvoLocalization_Toast_2 = "KorvoLocalization_Toast_2";
	static constexpr std::string_view KorvoLocalization_Toast_3 = "KorvoLocalization_Toast_3";
	static constexpr std::string_view KorvoLocalization_Toast_4 = "KorvoLocalization_Toast_4";
};

} // namespace Korvo::Table
