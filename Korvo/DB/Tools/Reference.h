/*
 * Holds path pieces and sheet marker words as compile-time constants and joins the pieces into
 * project paths. The GetPath overloads are picked by enum type: one gives the root, one the
 * library, and the third concatenates both with the caller's remainder. They work on text alone
 * and do not look at the file system.
 */
#pragma once

#include <string>
#include <string_view>

#include "Korvo/DB/Tools/eLibraryType.h"
#include "Korvo/DB/Tools/eRootType.h"

namespace Korvo
{

/// The table tool's path constants and sheet tokens.
class Reference
{
public:
	// Each path piece ends in a slash, because GetPath joins them without adding a separator.
	static constexpr std::string_view PATH_ASSET = "Assets/";
	static constexpr std::string_view PATH_ASSET_KORVO = "Assets/Korvo/";
	static constexpr std::string_view PATH_KORVO = "Korvo/";
	static constexpr std::string_view PATH_DB = "DB/";
	static constexpr std::string_view PATH_ART = "Art/";
	static constexpr std::string_view PATH_TEMPLATE = "Template/";
	static constexpr std::string_view PATH_PREFAB = "Prefab/";
	static constexpr std::string_view PATH_RESOURCES = "Resources/";
	static constexpr std::string_view PATH_RESOURCE_DATA = "ResourceData/";
	static constexpr std::string_view PATH_MANAGER = "Manager/";
	static constexpr std::string_view IgnoreToken = "DB_IGNORE";
	static constexpr std::string_view IgnoreToken2 = "//";
	static constexpr std::string_view SheetIgnoreToken = "&";
	static constexpr std::string_view FieldNameToken = "DB_FIELD_NAMES";
	static constexpr std::string_view FieldTypeToken = "DB_FIELD_TYPES";
	static constexpr std::string_view ENUM_PREFIX = "enum_";
	static constexpr std::string_view LIST_PREFIX = "list_";
	static constexpr std::string_view LIST2D_PREFIX = "list2d_";

	/// "Assets/Korvo/" or "Korvo/".
	static std::string_view GetPath(eRootType rootType)
	{
		switch (rootType)
		{
		case eRootType::AssetKorvo:
			return PATH_ASSET_KORVO;
		case eRootType::Korvo:
			return PATH_KORVO;
		}
		// A value outside the enumerators gives an empty view, so a joined path would then begin
		// at the library folder.
		return {};
	}
	/// "DB/", "Art/" or "Template/".
	static std::string_view GetPath(eLibraryType libraryType)
	{
		switch (libraryType)
		{
		case eLibraryType::DB:
			return PATH_DB;
		case eLibraryType::Art:
			return PATH_ART;
		case eLibraryType::Template:
			return PATH_TEMPLATE;
		}
		return {};
	}
	/// The root, the library and `path` joined: GetPath(Korvo, DB, "Tables/") is "Korvo/DB/Tables/".
	static std::string GetPath(eRootType rootType, eLibraryType libraryType, std::string_view path = {})
	{
		// The remainder is appended as given, so it should not begin with a slash; without one,
		// AssetKorvo and Art give "Assets/Korvo/Art/".
		return std::string(GetPath(rootType)) + std::string(GetPath(libraryType)) + std::string(path);
	}
};

} // namespace Korvo
