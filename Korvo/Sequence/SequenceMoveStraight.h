#pragma once

#include "Korvo/Sequence/Sequence.h"

namespace Korvo
{

/// A step that moves the object along the straight line from its start to its destination.
class SequenceMoveStraight : public Sequence
{
protected:
	void DoProcess() override { MoveStraight(startPos, destPos); }
};

} // namespace Korvo
