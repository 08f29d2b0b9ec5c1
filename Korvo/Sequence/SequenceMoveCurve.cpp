/*
 * Picks the bend's control point once per play, so the path stays fixed while the step runs.
 */
#include "Korvo/Sequence/SequenceMoveCurve.h"

#include <cmath>

#include "engine/math/Random.h"

namespace Korvo
{

void SequenceMoveCurve::Play(std::function<void(int order)> onEndSequence)
{
	Sequence::Play(std::move(onEndSequence));
	curvePoint = GetCurvePoint(startPos, destPos, curvrature);
}

bool SequenceMoveCurve::GetRandBool()
{
	return Engine::Random::Range(0, 2) == 0;
}

Engine::Vector3 SequenceMoveCurve::GetCurvePoint(Engine::Vector3 start, Engine::Vector3 end, float curve) const
{
	if (isRandomCurveDirection && GetRandBool())
		curve = -curve;
	// From (0, 0) to (4, 1) the x span is longer, so a curve of 2 gives the point (2, 2, 0).
	if (std::fabs(end.x - start.x) >= std::fabs(end.y - start.y))
		return {(start.x + end.x) / 2.0f, start.y + curve, 0.0f};
	return {start.x + curve, (start.y + end.y) / 2.0f, 0.0f};
}

} // namespace Korvo
