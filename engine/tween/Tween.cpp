/*
 * Implements the chainable handle through which callers configure and control a tween. State lives
 * in the core the handle points to, so changes go there and the setters return the handle itself.
 * An empty handle ignores calls, and Replay then reports false. Settings guarded by IsStarted are
 * silently ignored once the tween has started.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace Engine
{

Tween& Tween::SetEase(Ease ease)
{
	if (m_core)
	{
		m_core->ease = ease;
		// Drops any custom curve set earlier, so the named ease is not left competing with it. The
		// overloads with extra parameters end here and clear it as well.
		m_core->curve.reset();
	}
	return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot)
{
	if (m_core)
		m_core->overshoot = overshoot;
	return SetEase(ease);
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period)
{
	if (m_core)
	{
		m_core->amplitude = amplitude;
		m_core->period = period;
	}
	return SetEase(ease);
}

Tween& Tween::SetEase(AnimationCurve curve)
{
	if (m_core)
		m_core->curve = std::move(curve);
	return *this;
}

Tween& Tween::SetDelay(float seconds)
{
	// A negative delay becomes 0.
	if (m_core && !m_core->IsStarted())
		m_core->delay = std::max(0.0f, seconds);
	return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
	if (m_core && !m_core->IsStarted())
	{
		// Any negative count is stored as -1, and 0 is raised to 1: -5 gives -1, 0 gives 1 and 3
		// stays 3.
		m_core->loops = loops < 0 ? -1 : std::max(1, loops);
		m_core->loopType = type;
	}
	return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled)
{
	if (m_core)
		m_core->unscaledTime = unscaled;
	return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
	if (m_core)
		m_core->autoKill = autoKill;
	return *this;
}

Tween& Tween::SetTarget(const Object* target)
{
	if (m_core)
		m_core->SetTarget(target);
	return *this;
}

Tween& Tween::SetTarget(const void* target)
{
	if (m_core)
		m_core->SetTarget(target);
	return *this;
}

Tween& Tween::SetRelative(bool relative)
{
	if (!m_core || m_core->IsStarted())
		return *this;
	// The core's base type does not expose the value type, so each supported one is tried in turn.
	// A core that is none of these four is left unchanged.
	if (auto* f = dynamic_cast<ValueTween<float>*>(m_core.get()))
		f->SetRelative(relative);
	else if (auto* v2 = dynamic_cast<ValueTween<Vector2>*>(m_core.get()))
		v2->SetRelative(relative);
	else if (auto* v3 = dynamic_cast<ValueTween<Vector3>*>(m_core.get()))
		v3->SetRelative(relative);
	else if (auto* i = dynamic_cast<ValueTween<int>*>(m_core.get()))
		i->SetRelative(relative);
	return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
	// There is one slot per event, so a second call replaces the earlier callback instead of
	// adding to it. The other callback setters work the same way.
	if (m_core)
		m_core->onStart = std::move(callback);
	return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
	if (m_core)
		m_core->onUpdate = std::move(callback);
	return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
	if (m_core)
		m_core->onStepComplete = std::move(callback);
	return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
	if (m_core)
		m_core->onComplete = std::move(callback);
	return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
	if (m_core)
		m_core->onKill = std::move(callback);
	return *this;
}

Tween& Tween::Play()
{
	if (m_core)
		m_core->SetPlaying(true);
	return *this;
}

Tween& Tween::Pause()
{
	if (m_core)
		m_core->SetPlaying(false);
	return *this;
}

Tween& Tween::Restart(bool includeDelay)
{
	if (m_core)
		m_core->Restart(includeDelay);
	return *this;
}

Tween& Tween::Goto(float seconds, bool andPlay)
{
	if (m_core && !m_core->IsKilled())
	{
		// Negative times are treated as 0. The playing state is set after the jump, so `andPlay`
		// decides whether the tween runs on from there, whatever it was doing before.
		m_core->DriveTo(std::max(0.0f, seconds));
		m_core->SetPlaying(andPlay);
	}
	return *this;
}

void Tween::Complete()
{
	if (m_core)
		m_core->Complete();
}

void Tween::Kill(bool complete)
{
	if (m_core)
		m_core->Kill(complete);
}

bool Tween::Replay()
{
	// The core must renew itself before it goes back to the manager; if it refuses, nothing is
	// added and the caller gets false.
	if (!m_core || !m_core->Renew())
		return false;
	TweenManager::Instance().Add(m_core);
	return true;
}

} // namespace Engine
