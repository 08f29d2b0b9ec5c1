/*
 * Rolls a new random arc for each play, after the base Play has set the startPos that both points
 * are measured from.
 */
#include "Korvo/Sequence/SequenceJump.h"

#include "engine/math/Random.h"

namespace Korvo
{

void SequenceJump::Play(std::function<void(int order)> onEndSequence)
{
	Sequence::Play(std::move(onEndSequence));
	const float height = Engine::Random::Range(jumpPowerY * 0.5f, jumpPowerY);
	const float sideways = Engine::Random::Range(-jumpPowerX, jumpPowerX);
	jumpEndPos = {startPos.x + sideways, startPos.y + floorHeight, startPos.z};
	jumpCurvePoint = {startPos.x + sideways * 0.5f, startPos.y + height, startPos.z};
}

} // namespace Korvo
