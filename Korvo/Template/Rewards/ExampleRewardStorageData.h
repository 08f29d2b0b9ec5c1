#pragma once

#include "Korvo/Template/Rewards/ExampleRewardData.h"

namespace Korvo
{

/// A reward that remembers whether it was claimed (a battle-pass tier's, say).
class ExampleRewardStorageData : public ExampleRewardData
{
public:
	bool isRewarded = false;

	using ExampleRewardData::ExampleRewardData;
};

} // namespace Korvo
