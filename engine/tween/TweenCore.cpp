/*
 * Turns a play head in seconds into a loop index and a fraction of that loop, eases the fraction
 * and hands the result to the derived class through ApplyAt. Advance moves the head through
 * DriveTo, which applies the value first and then reports the update, passed loops and completion.
 * Callbacks may kill the tween, so the killed flag is tested again between these steps.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace Engine
{

namespace
{
// Frame times summed as floats fall a hair short of round totals; this much short still ends.
constexpr float kEndTolerance = 1e-5f;
} // namespace

TweenCore::TweenCore() : ease(Tweens::kDefaultEase), m_createdFrame(Time::FrameCount())
{
}

float TweenCore::FullDuration() const
{
	if (loops < 0)
		return std::numeric_limits<float>::infinity();
	return duration * static_cast<float>(loops);
}

float TweenCore::Elapsed() const
{
	return std::max(0.0f, std::min(m_position - delay, FullDuration()));
}

void TweenCore::SetTarget(const void* target)
{
	m_target = target;
	m_targetObject.Reset();
	m_hasTargetObject = false;
}

void TweenCore::SetTarget(const Object* target)
{
	m_target = target;
	m_targetObject = const_cast<Object*>(target);
	// Tells a destroyed object from no object at all, since the reference is empty in both cases.
	m_hasTargetObject = target != nullptr;
}

float TweenCore::Eased(float raw) const
{
	if (curve)
		return curve->Evaluate(raw);
	return EaseFunction::Evaluate(ease, raw, overshoot, amplitude, period);
}

void TweenCore::Render(float position)
{
	if (!m_started)
	{
		m_started = true;
		Startup();
		if (onStart)
			onStart();
	}
	int loopIndex = 0;
	float raw = 1.0f;
	if (duration > 0.0f)
	{
		// The end belongs to the last loop at raw 1. With duration 2 and 3 loops, position 6 would
		// otherwise floor to loop 3 at raw 0.
		if (loops >= 0 && position >= FullDuration() - kEndTolerance)
			loopIndex = loops - 1;
		else
		{
			loopIndex = static_cast<int>(std::floor(position / duration));
			raw = (position - static_cast<float>(loopIndex) * duration) / duration;
		}
	}
	if (loopType == LoopType::Yoyo && loopIndex % 2 == 1)
		raw = 1.0f - raw;
	ApplyAt(Eased(raw), raw, loopIndex);
}

void TweenCore::Advance(float seconds)
{
	if (m_killed || !IsPlaying())
		return;
	DriveTo(m_position + seconds);
	if (m_complete && autoKill && !m_inSequence)
		Kill(false);
}

void TweenCore::DriveTo(float seconds)
{
	if (m_killed)
		return;
	if (loops < 0 && duration <= 0.0f)
		loops = 1; // an endless loop of nothing would never end
	m_position = seconds;
	const float position = seconds - delay;
	if (position < 0.0f)
	{
		if (m_started)
			Render(0.0f);
		m_complete = false;
		return;
	}
	const float full = FullDuration();
	const bool finished = loops >= 0 && position >= full - kEndTolerance;
	Render(finished ? full : position);
	const int done = finished ? loops : (duration > 0.0f ? static_cast<int>(position / duration) : 0);
	if (onUpdate)
		onUpdate();
	// One long step can pass several loops: in an endless tween of duration 0.5, moving from 0.4
	// to 1.6 reports 3.
	for (; m_completedLoops < done && !m_killed; ++m_completedLoops)
		if (onStepComplete)
			onStepComplete();
	if (m_killed)
		return;
	if (done < m_completedLoops)
		m_completedLoops = done;
	if (finished && !m_complete)
	{
		// Set before the callback, so a Restart inside onComplete clears it and Advance does not
		// auto-kill.
		m_complete = true;
		if (onComplete)
			onComplete();
	}
	else if (!finished)
		m_complete = false;
}

void TweenCore::Restart(bool includeDelay)
{
	if (m_killed)
		return;
	m_position = includeDelay ? 0.0f : delay;
	m_completedLoops = 0;
	m_complete = false;
	m_playing = true;
	if (m_started)
		Render(0.0f);
}

void TweenCore::Complete()
{
	if (m_killed || m_complete)
		return;
	// Endless loops give DriveTo no finite end, so one forward pass is applied here, without
	// update or step callbacks.
	if (loops < 0)
	{
		m_position = delay + duration;
		if (!m_started)
		{
			m_started = true;
			Startup();
		}
		ApplyAt(Eased(1.0f), 1.0f, 0);
		m_complete = true;
		if (onComplete)
			onComplete();
	}
	else
		DriveTo(delay + FullDuration());
	if (autoKill && !m_inSequence)
		Kill(false);
}

void TweenCore::Kill(bool complete)
{
	if (m_killed)
		return;
	if (complete)
	{
		const bool keep = autoKill;
		// Held off so Complete does not kill by itself, which would run onKill twice.
		autoKill = false;
		Complete();
		autoKill = keep;
	}
	m_killed = true;
	OnKilled();
	if (onKill)
		onKill();
}

bool TweenCore::Renew()
{
	if (m_inSequence || m_quiet || !IsRenewable())
		return false;
	// The new stamp makes the manager wait for the next frame.
	m_createdFrame = Time::FrameCount();
	m_position = 0.0f;
	m_completedLoops = 0;
	m_playing = true;
	m_started = false;
	m_complete = false;
	m_killed = false;
	return true;
}

void TweenCore::KillQuietly()
{
	m_quiet = true;
	// Cleared first because Kill would call onKill.
	onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
	Kill(false);
}

} // namespace Engine
