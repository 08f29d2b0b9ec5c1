/*
 * Picks a new random destination for each play, once the base Play has set startPos.
 */
#include "Korvo/Sequence/SequenceSpread.h"

#include "engine/math/Random.h"

namespace Korvo
{
namespace
{
Engine::Vector3 InsideUnitSphere()
{
	// Draws from the enclosing cube and rejects points outside the sphere, which keeps the spread
	// even; about half the draws pass.
	for (;;)
	{
		const Engine::Vector3 point{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
		                            Engine::Random::Range(-1.0f, 1.0f)};
		if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f)
			return point;
	}
}
} // namespace

void SequenceSpread::Play(std::function<void(int order)> onEndSequence)
{
	Sequence::Play(std::move(onEndSequence));
	spreadDestPos = startPos + InsideUnitSphere() * spreadRange;
}

} // namespace Korvo
