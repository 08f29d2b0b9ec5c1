#pragma once

/// Object tags the combat code compares.
class Tags
{
public:
	static constexpr const char* Item = "Item";
	static constexpr const char* FxTemporaire = "FxTemporaire";
};
