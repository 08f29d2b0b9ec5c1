#pragma once

#include "Korvo/States/BaseGameState.h"

namespace Korvo::Demo
{

/// A game phase of the demo; a phase that loads reports its progress here.
class BaseGameSampleState : public BaseGameState
{
public:
	virtual void SetLoading(float /*ratio*/) {}
};

} // namespace Korvo::Demo
