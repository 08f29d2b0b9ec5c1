/*
 * Stores a flight's two ends, resets the object to the start and leaves the rest to the sequencer
 * on the same object.
 */
#include "Korvo/Sequence/SequenceObject.h"

#include "Korvo/Sequence/Sequencer.h"
#include "engine/GameObject.h"

namespace Korvo
{

void SequenceObject::Awake()
{
	cTrf = Component::GetTransform();
	sequencer = GetComponent<Sequencer>();
	cTrf->SetPosition(Engine::Vector3::Zero());
	cTrf->SetLocalScale(Engine::Vector3::One());
}

Engine::Vector3 SequenceObject::GetCurPos()
{
	return cTrf ? cTrf->GetPosition() : Engine::Vector3::Zero();
}

void SequenceObject::Play(Engine::Vector3 start, Engine::Vector3 dest, std::function<void(SequenceObject*)> onComplete)
{
	// Set before the steps start, because they can read both ends through ISeqObject.
	startPos = start;
	destPos = dest;
	if (cTrf)
	{
		cTrf->SetPosition(start);
		cTrf->SetLocalScale(Engine::Vector3::One());
	}
	if (sequencer)
	{
		// Replaces the callback of any earlier flight.
		sequencer->SetCompleteEvent(std::move(onComplete));
		sequencer->Play(0);
	}
}

void SequenceObject::End()
{
	if (sequencer)
		sequencer->curPlayIndex = 0;
}

} // namespace Korvo
