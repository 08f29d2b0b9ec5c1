/*
 * Creates tweens and sequences, registers them with the one TweenManager and returns handles that
 * share ownership; the calls by target pass straight through to it.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenSequence.h"

namespace Engine
{

Tween Tweens::Play(std::shared_ptr<TweenCore> core)
{
	TweenManager::Instance().Add(core);
	return Tween(std::move(core));
}

Tween Tweens::Counter(std::function<void(int)> onValue, int from, int to, float seconds)
{
	auto core = std::make_shared<ValueTween<int>>(nullptr, std::move(onValue), to, seconds);
	// With no getter to read, the start value has to be given here.
	core->SetFrom(from);
	return Play(std::move(core));
}

Tween Tweens::Delay(float seconds, std::function<void()> onComplete)
{
	// No getter or setter, so only the duration matters; the end value 1 goes nowhere.
	auto core = std::make_shared<ValueTween<float>>(nullptr, nullptr, 1.0f, seconds);
	core->onComplete = std::move(onComplete);
	return Play(std::move(core));
}

// Fill it in the frame it is made: unless paused or delayed, it starts at the next frame's update
// and then refuses new items.
Sequence Tweens::NewSequence()
{
	auto core = std::make_shared<TweenSequence>();
	TweenManager::Instance().Add(core);
	return Sequence(std::move(core));
}

int Tweens::Kill(const void* target, bool complete)
{
	return TweenManager::Instance().Kill(target, complete);
}

int Tweens::Complete(const void* target)
{
	return TweenManager::Instance().Complete(target);
}

bool Tweens::IsTweening(const void* target)
{
	return TweenManager::Instance().IsTweening(target);
}

int Tweens::KillAll(bool complete)
{
	return TweenManager::Instance().KillAll(complete);
}

} // namespace Engine
