#pragma once

#include "Korvo/Sequence/Sequence.h"

namespace Korvo
{

/// A step that makes the object hop: up by a random height and sideways by a random distance,
/// landing `floorHeight` below where it started.
class SequenceJump : public Sequence
{
public:
	float jumpPowerX = 2.0f;
	float jumpPowerY = 4.0f;
	float floorHeight = -1.0f;
	Engine::Vector3 jumpCurvePoint;
	Engine::Vector3 jumpEndPos;

	void Play(std::function<void(int order)> onEndSequence) override;

protected:
	void DoProcess() override { MoveCurve(startPos, jumpCurvePoint, jumpEndPos); }
};

} // namespace Korvo
