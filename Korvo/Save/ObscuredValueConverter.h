#pragma once

#include <typeindex>
#include <vector>

namespace Korvo
{

/// The JSON converter of protected values (values kept masked in memory against memory editors).
/// It converts exactly the types listed in its constructor. The engine has no protected value
/// types and no record of ours holds one, so the shared converter lists none and every type is
/// written and read as it is.
class ObscuredValueConverter
{
public:
	ObscuredValueConverter();

	/// Whether the type is one of the listed protected types.
	bool CanConvert(std::type_index type) const;

private:
	std::vector<std::type_index> m_types;
};

} // namespace Korvo
