#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Engine
{

enum class LoopType
{
	Restart,     // each loop starts again from the start value
	Yoyo,        // every other loop plays backwards
	Incremental, // each loop continues from where the last one ended
};

/// The state and timing shared by every tween and sequence; reached through the Tween handle.
/// Time is counted in seconds from the start, delay included; a loop is one pass of `duration`.
class TweenCore
{
public:
	virtual ~TweenCore() = default;
	TweenCore(const TweenCore&) = delete;
	TweenCore& operator=(const TweenCore&) = delete;

	// Settings.
	float duration = 0.0f;
	float delay = 0.0f;
	int loops = 1; // -1 loops for ever
	LoopType loopType = LoopType::Restart;
	Ease ease;
	std::optional<AnimationCurve> curve; // replaces the ease when set
	float overshoot = EaseFunction::kDefaultOvershoot;
	float amplitude = 1.0f;
	float period = 0.0f;
	bool unscaledTime = false;
	bool autoKill = true;
	std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

	// State.
	bool IsKilled() const { return m_killed; }
	bool IsPlaying() const { return m_playing && !m_killed && !m_complete; }
	bool IsComplete() const { return m_complete; }
	bool IsStarted() const { return m_started; }
	bool IsInSequence() const { return m_inSequence; }
	int CompletedLoops() const { return m_completedLoops; }
	/// Seconds played since the delay ended, across loops.
	float Elapsed() const;
	/// Seconds of all loops without the delay; infinite when looping for ever.
	float FullDuration() const;

	const void* Target() const { return m_target; }
	void SetTarget(const void* target);
	void SetTarget(const Object* target);
	/// False once an engine object set as target has been destroyed.
	bool IsTargetAlive() const { return !m_hasTargetObject || static_cast<bool>(m_targetObject); }
	/// The frame it was made in; it advances from the next one.
	int64_t CreatedFrame() const { return m_createdFrame; }

	// Control.
	void SetPlaying(bool playing) { m_playing = playing; }
	/// Moves the play head by `seconds` and applies the value, firing the callbacks.
	void Advance(float seconds);
	/// Puts the play head at `seconds` from the start (delay included) and applies the value.
	void DriveTo(float seconds);
	void Restart(bool includeDelay);
	/// Jumps to the end: the end value is applied and completion is reported. A tween that loops
	/// for ever ends on the end value of a forward pass.
	void Complete();
	/// Ends it; `complete` first jumps to the end. Killed tweens do nothing more.
	void Kill(bool complete);
	/// Ends it without running any callback (its target is gone, or the run ended).
	void KillQuietly();
	/// A sequence took it over: its own clock no longer advances it.
	void AdoptIntoSequence() { m_inSequence = true; }
	/// Back to the state of a tween just made, killed or not, settings and callbacks kept: it moves
	/// from the next frame on and reads its start value again. False, changing nothing, for a
	/// sequence, a tween inside one, and one ended quietly (its target is gone or the run ended).
	bool Renew();
	/// In the tween manager's list (it leaves the list once killed).
	bool IsListed() const { return m_listed; }
	void SetListed(bool listed) { m_listed = listed; }

protected:
	TweenCore();
	/// Reads the start values; runs once, when the tween first applies a value.
	virtual void Startup() {}
	/// Applies the value at `eased` (the eased fraction of the loop), `raw` (the linear one)
	/// and `loopIndex` (the number of loops before this one).
	virtual void ApplyAt(float eased, float raw, int loopIndex) = 0;
	virtual void OnKilled() {}
	/// A timeline replays its items by its own rules, so it cannot be renewed.
	virtual bool IsRenewable() const { return true; }
	bool IsQuiet() const { return m_quiet; }

private:
	void Render(float position);
	float Eased(float raw) const;

	const void* m_target = nullptr;
	Ref<Object> m_targetObject;
	bool m_hasTargetObject = false;
	int64_t m_createdFrame = 0;
	float m_position = 0.0f; // delay included
	int m_completedLoops = 0;
	bool m_playing = true;
	bool m_started = false;
	bool m_complete = false;
	bool m_killed = false;
	bool m_inSequence = false;
	bool m_quiet = false;
	bool m_listed = false;
};

} // namespace Engine
