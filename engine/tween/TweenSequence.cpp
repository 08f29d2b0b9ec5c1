/*
 * Plays its items on one timeline whose length grows as they are added. The base class hands
 * ApplyAt a fraction of the current loop; PlayTo turns it into a time, drives each child with
 * DriveTo and fires the callbacks just passed. Children are owned here and no longer advanced by
 * the manager, and the item list is fixed once playing starts.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/Log.h"

namespace Engine
{

namespace
{
// The length a tween takes inside a timeline; a tween that loops for ever plays once there.
float SpanOf(TweenCore& tween)
{
	// An endless tween would make the whole timeline infinite. A delay of 0.5 with 3 loops of 2 s
	// spans 6.5.
	if (tween.loops < 0)
		tween.loops = 1;
	return tween.delay + tween.FullDuration();
}
} // namespace

TweenSequence::TweenSequence()
{
	ease = Ease::Linear;
}

void TweenSequence::Add(Item item)
{
	if (IsStarted())
	{
		Log::Warning("a sequence cannot change once it has started playing");
		return;
	}
	if (item.tween)
	{
		if (item.tween->IsKilled() || item.tween->IsInSequence() || item.tween.get() == this)
		{
			Log::Warning("a tween that was killed or already belongs to a sequence cannot be added to one");
			return;
		}
		// From here the manager skips the tween and drops it at its next sweep; the item keeps it
		// alive.
		item.tween->AdoptIntoSequence();
		duration = std::max(duration, item.start + SpanOf(*item.tween));
	}
	else
		duration = std::max(duration, item.start);
	m_lastStart = item.start;
	m_items.push_back(std::move(item));
}

void TweenSequence::Append(std::shared_ptr<TweenCore> tween)
{
	Add({std::move(tween), {}, duration});
}

// After A (2 s) and B are appended, B starts at 2 and a joined C does too. An interval leaves
// m_lastStart alone, while inserted items and callbacks move it.
void TweenSequence::Join(std::shared_ptr<TweenCore> tween)
{
	Add({std::move(tween), {}, m_lastStart});
}

void TweenSequence::Insert(float at, std::shared_ptr<TweenCore> tween)
{
	Add({std::move(tween), {}, std::max(0.0f, at)});
}

void TweenSequence::AppendInterval(float seconds)
{
	if (IsStarted())
		return Log::Warning("a sequence cannot change once it has started playing");
	duration += std::max(0.0f, seconds);
}

void TweenSequence::AppendCallback(std::function<void()> callback)
{
	Add({nullptr, std::move(callback), duration});
}

void TweenSequence::InsertCallback(float at, std::function<void()> callback)
{
	Add({nullptr, std::move(callback), std::max(0.0f, at)});
}

void TweenSequence::ApplyAt(float /*eased*/, float raw, int loopIndex)
{
	const float time = raw * duration;
	const bool yoyo = loopType == LoopType::Yoyo;
	if (loopIndex != m_lastLoop)
	{
		// The pass that just ended plays out to its end before the next one begins.
		if (!yoyo && loopIndex > m_lastLoop)
			PlayTo(duration);
		m_lastLoop = loopIndex;
		// Below any valid start, so a callback at time 0 counts as passed on the new loop.
		if (!yoyo)
			m_lastTime = -1.0f;
	}
	else if (time < m_lastTime && !yoyo)
		m_lastTime = -1.0f; // rewound: the callbacks run again
	PlayTo(time);
}

void TweenSequence::PlayTo(float time)
{
	const float previous = m_lastTime;
	// Stored before any callback runs, so that a nested PlayTo sees the new time and its own
	// result is not overwritten.
	m_lastTime = time;
	// Index loop: a callback may kill the sequence.
	for (size_t i = 0; i < m_items.size() && !IsKilled(); ++i)
	{
		Item& item = m_items[i];
		if (item.callback)
		{
			// Moving from 0.9 to 1.1 fires a callback at 1.0; the next step starts from 1.1 and
			// does not repeat it.
			if (time > previous && item.start > previous && item.start <= time)
				item.callback();
			continue;
		}
		// A child already started is driven even when the time lies before its start, which puts
		// it back to its start value on a rewind or a backward loop.
		if (item.tween->IsTargetAlive() && (item.tween->IsStarted() || time >= item.start))
			item.tween->DriveTo(std::max(0.0f, time - item.start));
	}
}

// Children that finished are still alive until now, which is what lets a looping sequence drive
// them again.
void TweenSequence::OnKilled()
{
	for (Item& item : m_items)
		if (item.tween)
		{
			if (IsQuiet())
				item.tween->KillQuietly();
			else
				item.tween->Kill(false);
		}
}

} // namespace Engine
