#pragma once

#include <functional>

#include "Korvo/Sequence/ISeqObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Korvo
{

class Sequencer;

/// An object flown by its sequencer from a start to a destination.
class SequenceObject : public Engine::Component, public ISeqObject
{
public:
	Engine::Ref<Engine::Transform> cTrf;
	Engine::Ref<Sequencer> sequencer;
	Engine::Vector3 startPos;
	Engine::Vector3 destPos;

	Engine::Transform* GetTransform() override { return cTrf.Get(); }
	Engine::Vector3 GetStartPos() override { return startPos; }
	Engine::Vector3 GetDestPos() override { return destPos; }
	Engine::Vector3 GetCurPos() override;

	/// Puts the object at `start` at its natural size and plays its sequencer from the first group;
	/// `onComplete` runs when the last group has ended.
	void Play(Engine::Vector3 start, Engine::Vector3 dest, std::function<void(SequenceObject*)> onComplete);
	void End();

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo
