// engine/tween: tweens and sequences with eases.
#pragma once

#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace Engine
{

/// A handle to a tween or sequence. Settings return the handle for chaining. Once the tween is
/// killed (by itself on completion, by Kill, or with its target) the handle stays safe to use and
/// every call does nothing.
class Tween
{
public:
	Tween() = default;
	explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

	/// Not killed yet.
	bool IsActive() const { return m_core && !m_core->IsKilled(); }
	bool IsPlaying() const { return m_core && m_core->IsPlaying(); }
	bool IsComplete() const { return m_core && m_core->IsComplete(); }
	float Duration() const { return m_core ? m_core->FullDuration() : 0.0f; }
	float Elapsed() const { return m_core ? m_core->Elapsed() : 0.0f; }
	int CompletedLoops() const { return m_core ? m_core->CompletedLoops() : 0; }
	const void* Target() const { return m_core ? m_core->Target() : nullptr; }

	Tween& SetEase(Ease ease);
	/// A back ease with its overshoot.
	Tween& SetEase(Ease ease, float overshoot);
	/// An elastic ease with its amplitude and period.
	Tween& SetEase(Ease ease, float amplitude, float period);
	Tween& SetEase(AnimationCurve curve);
	Tween& SetDelay(float seconds);
	/// `loops` passes (-1 for ever) of the given kind.
	Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
	/// On real (unscaled) time: it plays while the game is paused by a time scale of 0.
	Tween& SetUnscaledTime(bool unscaled = true);
	/// Kept after completion so it can be restarted.
	Tween& SetAutoKill(bool autoKill);
	/// Names what the tween works on, for Tweens::Kill and friends. An engine object as target
	/// also kills the tween quietly when the object is destroyed.
	Tween& SetTarget(const Object* target);
	Tween& SetTarget(const void* target);
	Tween& SetRelative(bool relative = true);
	Tween& OnStart(std::function<void()> callback);
	Tween& OnUpdate(std::function<void()> callback);
	/// After each loop.
	Tween& OnStepComplete(std::function<void()> callback);
	Tween& OnComplete(std::function<void()> callback);
	Tween& OnKill(std::function<void()> callback);
	/// Starts from `value` instead of the current one; T must be the tween's value type.
	template <typename T> Tween& From(T value);
	/// Gives a kept tween (SetAutoKill(false)) a new start and end for its next Restart; T must be
	/// the tween's value type.
	template <typename T> Tween& ChangeValues(T start, T end);

	Tween& Play();
	Tween& Pause();
	Tween& Restart(bool includeDelay = true);
	/// Jumps to `seconds` from the start (delay included).
	Tween& Goto(float seconds, bool andPlay = false);
	void Complete();
	void Kill(bool complete = false);
	/// Plays it again as if just made, killed or not: for a tween its owner would otherwise make
	/// anew again and again (a flash on every hit). False, changing nothing, when there is no tween,
	/// for a sequence or a tween inside one, and once it ended quietly; then make a new one.
	bool Replay();

	const std::shared_ptr<TweenCore>& Core() const { return m_core; }

protected:
	template <typename T> ValueTween<T>* As() const;
	std::shared_ptr<TweenCore> m_core;
};

template <typename T> ValueTween<T>* Tween::As() const
{
	auto* typed = dynamic_cast<ValueTween<T>*>(m_core.get());
	if (m_core && !typed)
		Log::Error("tween setting of another value type ignored");
	return typed;
}

template <typename T> Tween& Tween::From(T value)
{
	if (auto* typed = As<T>(); typed && !typed->IsStarted())
		typed->SetFrom(value);
	return *this;
}

template <typename T> Tween& Tween::ChangeValues(T start, T end)
{
	if (auto* typed = As<T>())
		typed->ChangeValues(start, end);
	return *this;
}

} // namespace Engine
