#pragma once

#include "Korvo/Sequence/Sequence.h"

namespace Korvo
{

/// A step that only takes its time.
class SequenceDelay : public Sequence
{
protected:
	void DoProcess() override {}
};

} // namespace Korvo
