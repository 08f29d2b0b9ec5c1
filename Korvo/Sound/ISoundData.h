#pragma once

#include <memory>
#include <string_view>

#include "Korvo/Sound/BaseSoundBindData.h"

namespace Korvo
{

/// Where the sound service finds how a sound key plays.
class ISoundData
{
public:
	virtual ~ISoundData() = default;
	/// The record of a sound key, or null when the key has none.
	virtual std::shared_ptr<const BaseSoundBindData> GetData(std::string_view key) = 0;
};

} // namespace Korvo
