/*
 * Keeps a shared list of tweens and advances them once per Update. Killed tweens and those taken
 * over by a sequence may linger in the list until Sweep drops them, so queries and bulk calls
 * filter them out. Bulk calls walk a copy of the list, because callbacks can change it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Time.h"

namespace Engine
{

TweenManager& TweenManager::Instance()
{
	static TweenManager* manager = new TweenManager();
	return *manager;
}

TweenManager::TweenManager()
{
	Application::Instance().AddSystem(this);
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween)
{
	// A second entry would advance the tween twice a frame. A tween renewed before the sweep still
	// holds its place.
	if (tween->IsListed())
		return;
	tween->SetListed(true);
	m_tweens.push_back(std::move(tween));
}

void TweenManager::Update()
{
	const int64_t frame = Time::FrameCount();
	// Index loop over the tweens present at the start: callbacks may add or kill tweens.
	const size_t count = m_tweens.size();
	for (size_t i = 0; i < count; ++i)
	{
		// Holds its own reference, since a callback that adds a tween may reallocate the vector.
		const std::shared_ptr<TweenCore> tween = m_tweens[i];
		// A tween made in frame 10 first moves in frame 11.
		if (tween->IsKilled() || tween->IsInSequence() || tween->CreatedFrame() >= frame)
			continue;
		if (!tween->IsTargetAlive())
		{
			// The object it worked on is gone: end quietly, touching nothing.
			tween->KillQuietly();
			continue;
		}
		tween->Advance(tween->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
		// Advance does nothing on a completed tween, so this catches one whose autoKill was turned
		// on after it ended.
		if (tween->IsComplete() && tween->autoKill)
			tween->Kill(false);
	}
	Sweep();
}

void TweenManager::Sweep()
{
	std::erase_if(m_tweens,
	              [](const auto& tween)
	              {
		              const bool leaves = tween->IsKilled() || tween->IsInSequence();
		              if (leaves)
			              tween->SetListed(false);
		              return leaves;
	              });
}

int TweenManager::Kill(const void* target, bool complete)
{
	int killed = 0;
	// Copy: completion callbacks may start new tweens on the same target.
	const auto tweens = m_tweens;
	// State is tested at each step, so a tween killed by an earlier one's callback is not counted.
	for (const auto& tween : tweens)
		if (!tween->IsKilled() && !tween->IsInSequence() && tween->Target() == target)
		{
			tween->Kill(complete);
			++killed;
		}
	return killed;
}

int TweenManager::Complete(const void* target)
{
	int completed = 0;
	const auto tweens = m_tweens;
	for (const auto& tween : tweens)
		if (!tween->IsKilled() && !tween->IsInSequence() && tween->Target() == target && !tween->IsComplete())
		{
			tween->Complete();
			++completed;
		}
	return completed;
}

bool TweenManager::IsTweening(const void* target) const
{
	return std::any_of(m_tweens.begin(), m_tweens.end(),
	                   [target](const auto& tween)
	                   { return !tween->IsKilled() && !tween->IsInSequence() && tween->Target() == target; });
}

int TweenManager::KillAll(bool complete)
{
	int killed = 0;
	const auto tweens = m_tweens;
	for (const auto& tween : tweens)
		if (!tween->IsKilled() && !tween->IsInSequence())
		{
			tween->Kill(complete);
			++killed;
		}
	Sweep();
	return killed;
}

size_t TweenManager::ActiveCount() const
{
	return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(),
	                                         [](const auto& tween)
	                                         { return !tween->IsKilled() && !tween->IsInSequence(); }));
}

void TweenManager::Reset()
{
	const auto tweens = std::move(m_tweens);
	// A moved-from vector has no guaranteed contents.
	m_tweens.clear();
	for (const auto& tween : tweens)
	{
		tween->SetListed(false);
		tween->KillQuietly();
	}
}

} // namespace Engine
