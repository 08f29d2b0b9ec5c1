#pragma once

#include "Korvo/Sequence/Sequence.h"

namespace Korvo
{

/// A step that moves the object along a bent path to its destination, bent to one side at random.
class SequenceMoveCurve : public Sequence
{
public:
	bool isRandomCurveDirection = true;
	float curvrature = 2.0f;
	Engine::Vector3 curvePoint;

	void Play(std::function<void(int order)> onEndSequence) override;
	/// The bend's control point: beside the middle of the longer axis, `curve` away.
	Engine::Vector3 GetCurvePoint(Engine::Vector3 start, Engine::Vector3 end, float curve) const;
	/// A fair coin.
	static bool GetRandBool();

protected:
	void DoProcess() override { MoveCurve(startPos, curvePoint, destPos); }
};

} // namespace Korvo
