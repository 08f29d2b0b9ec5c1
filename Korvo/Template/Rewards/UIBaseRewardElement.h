#pragma once

#include "Korvo/Template/Rewards/ExampleRewardData.h"
#include "engine/Component.h"

namespace Korvo::UI
{

/// A widget that shows one reward.
class UIBaseRewardElement : public Engine::Component
{
public:
	virtual void OnEnter(const ExampleRewardData* reward) = 0;

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::UI
