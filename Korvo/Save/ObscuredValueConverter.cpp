#include "Korvo/Save/ObscuredValueConverter.h"

#include <algorithm>

namespace Korvo
{

// The protected types would be listed here, once, when the engine gets them.
ObscuredValueConverter::ObscuredValueConverter() = default;

bool ObscuredValueConverter::CanConvert(std::type_index type) const
{
	return std::find(m_types.begin(), m_types.end(), type) != m_types.end();
}

} // namespace Korvo
