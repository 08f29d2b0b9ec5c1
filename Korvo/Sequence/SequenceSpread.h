#pragma once

#include "Korvo/Sequence/Sequence.h"

namespace Korvo
{

/// A step that scatters the object to a random point around its start.
class SequenceSpread : public Sequence
{
public:
	float spreadRange = 1.5f;
	Engine::Vector3 spreadDestPos;

	void Play(std::function<void(int order)> onEndSequence) override;

protected:
	void DoProcess() override { MoveStraight(startPos, spreadDestPos); }
};

} // namespace Korvo
