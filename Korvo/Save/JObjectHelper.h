#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"

namespace Korvo
{

/// JSON trees of objects, built the same way JsonConvertHelper writes text (fields in declared
/// order; its shared converter converts no type of ours).
class JObjectHelper
{
public:
	template <class T> static nlohmann::ordered_json FromObject(const T& value)
	{
		return nlohmann::ordered_json(value);
	}
};

} // namespace Korvo
