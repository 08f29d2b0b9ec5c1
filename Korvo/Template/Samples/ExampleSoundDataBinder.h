#pragma once

#include <memory>
#include <string_view>

#include "Korvo/Sound/ISoundData.h"

namespace Korvo
{

/// The sound service's data source over the template sound table.
class ExampleSoundDataBinder : public ISoundData
{
public:
	/// The key's row as a sound record; null when the table has no such row.
	std::shared_ptr<const BaseSoundBindData> GetData(std::string_view key) override;
};

} // namespace Korvo
