// Korvo/Sequence: the sequencer of eased moves.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "Korvo/Sequence/Sequence.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Korvo
{

class SequenceObject;

/// Plays the sequence steps under its object in groups by their order: the steps of one order
/// together, the next order once all of them have ended, and the complete callback after the
/// last. A gap in the orders ends the chain without it.
class Sequencer : public Engine::Component
{
public:
	static constexpr std::string_view LOG_PREFIX = "[Korvo Sequencer]";

	std::map<int, std::vector<Engine::Ref<Sequence>>> sequences;
	/// The group playing; -1 before the first Play.
	int curPlayIndex = -1;
	int lastIndex = 0;
	std::function<void(SequenceObject*)> onComplete;
	Engine::Ref<SequenceObject> seqObj;

	/// Groups every step of the object and its descendants by order.
	void Initialize();
	/// Plays the group of an order, when there is one.
	void Play(int index);
	void End() { curPlayIndex = 0; }
	void SetCompleteEvent(std::function<void(SequenceObject*)> complete) { onComplete = std::move(complete); }

	static void LogE(std::string_view text);
	static void LogI(std::string_view text);
	static void LogW(std::string_view text);

protected:
	void Awake() override;
	void Update() override;

private:
	void OnEndSequence(int endIndex);
	std::vector<Engine::Ref<Sequence>>* Group(int index);
};

} // namespace Korvo
