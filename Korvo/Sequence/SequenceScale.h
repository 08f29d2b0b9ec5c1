#pragma once

#include "Korvo/Sequence/Sequence.h"

namespace Korvo
{

/// A step that grows or shrinks the object, back to its natural size when it ends.
class SequenceScale : public Sequence
{
public:
	float startScale = 0.5f;
	float endScale = 1.0f;

	void End() override;

protected:
	void DoProcess() override { Scaling(startScale, endScale); }
};

} // namespace Korvo
