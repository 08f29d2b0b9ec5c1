#pragma once

#include <functional>

#include "Korvo/Sequence/EasingType.h"
#include "Korvo/Sequence/ISeqObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Korvo
{

/// One step of a sequencer: for `duration` seconds it moves, scales or waits, eased; the steps of
/// one `order` play together. The sequencer calls Play and, every frame, Process.
class Sequence : public Engine::Component
{
public:
	EasingType ease;
	int order = 0;
	float duration = 1.0f;
	bool isPlaying = false;
	float elapsedTime = 0.0f;
	Engine::Vector3 startPos;
	Engine::Vector3 destPos;
	/// Told the step's order when it ends.
	std::function<void(int order)> onEnd;
	ISeqObject* seqObject = nullptr;
	Engine::Ref<Engine::Transform> cTrf;

	/// Starts from the flight's start (order 0) or from where the previous group left the object.
	virtual void Play(std::function<void(int order)> onEndSequence);
	virtual void End();
	/// Counts the frame's time; ends the step once its duration is reached, else runs it.
	virtual void Process();

	/// Registers the step types and their fields, with the enumerations they use.
	static void RegisterTypes();

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }

	virtual void DoProcess() = 0;
	float Fraction() const { return elapsedTime / duration; }
	virtual void MoveStraight(Engine::Vector3 start, Engine::Vector3 dest);
	virtual void MoveCurve(Engine::Vector3 start, Engine::Vector3 curvePoint, Engine::Vector3 dest);
	virtual void Scaling(float startScale, float endScale);
};

} // namespace Korvo
