/*
 * Drives the steps as a chain of groups. Awake sorts them by order, Play starts one group, Update
 * processes the current group each frame, and a step's report to OnEndSequence starts the next
 * group or runs the complete callback.
 */
#include "Korvo/Sequence/Sequencer.h"

#include <algorithm>

#include "Korvo/Sequence/SequenceObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Korvo
{

void Sequencer::Awake()
{
	Initialize();
	seqObj = GetComponent<SequenceObject>();
}

void Sequencer::Initialize()
{
	sequences.clear();
	std::vector<Sequence*> steps;
	GetGameObject()->GetComponentsInChildren(steps, true);
	for (Sequence* step : steps)
	{
		sequences[step->order].emplace_back(step);
		lastIndex = std::max(lastIndex, step->order);
	}
}

std::vector<Engine::Ref<Sequence>>* Sequencer::Group(int index)
{
	const auto found = sequences.find(index);
	return found == sequences.end() ? nullptr : &found->second;
}

void Sequencer::Play(int index)
{
	std::vector<Engine::Ref<Sequence>>* group = index <= lastIndex ? Group(index) : nullptr;
	if (!group)
		return;
	curPlayIndex = index;
	for (const Engine::Ref<Sequence>& step : *group)
		if (step)
			step->Play([this](int order) { OnEndSequence(order); });
}

void Sequencer::Update()
{
	if (curPlayIndex == -1)
		return;
	// Walks a copy, since a step that ends here can reach onComplete, and that callback may call
	// Initialize, which clears the groups.
	if (std::vector<Engine::Ref<Sequence>>* group = Group(curPlayIndex))
		for (const Engine::Ref<Sequence>& step : std::vector<Engine::Ref<Sequence>>(*group))
			if (step)
				step->Process();
}

void Sequencer::OnEndSequence(int endIndex)
{
	// A step must clear isPlaying before it reports its end; otherwise it would hold its own group
	// back here.
	if (std::vector<Engine::Ref<Sequence>>* group = Group(curPlayIndex))
		if (std::any_of(group->begin(), group->end(),
		                [](const Engine::Ref<Sequence>& step) { return step && step->isPlaying; }))
			return;
	if (endIndex == lastIndex)
	{
		if (onComplete)
			onComplete(seqObj.Get());
		return;
	}
	// With orders 0, 1 and 3, Play(2) finds no group, so curPlayIndex stays 1 and the chain stops
	// before order 3.
	Play(curPlayIndex + 1);
}

void Sequencer::LogE(std::string_view text)
{
	Engine::Log::Error(std::string(LOG_PREFIX) + " " + std::string(text));
}

void Sequencer::LogI(std::string_view text)
{
	Engine::Log::Info(std::string(LOG_PREFIX) + " " + std::string(text));
}

void Sequencer::LogW(std::string_view text)
{
	Engine::Log::Warning(std::string(LOG_PREFIX) + " " + std::string(text));
}

} // namespace Korvo
