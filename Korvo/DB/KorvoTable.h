#pragma once

#include "Korvo/DB/TableAccessor.h"
#include "Korvo/DB/TableKorvoLocalizationData.h"

namespace Korvo::Table
{

/// The static entry to the framework's own table, the localisation table, on the pattern of Table. Main thread
/// only.
class KorvoTable
{
public:
	/// The framework's texts by key ("KorvoLocalization_UICommon_1001"); the asset decides which rows exist.
	class KorvoLocalization : public TableAccessor<TableKorvoLocalizationData>
	{
	private:
		using TableAccessor::Contains;
	};

	/// Drops the cached table, so that the next use loads the asset again (tools and tests).
	static void Unload() { KorvoLocalization::Unload(); }
};

} // namespace Korvo::Table
