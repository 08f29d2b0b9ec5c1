/*
 * Runs a controller's state machine a frame at a time. Update picks the time step and hands it to
 * Advance, which moves the clip time on, reports events, samples the clip and then takes at most
 * one transition. Play, Advance and the current-state queries go through Ready first, which enters
 * the default state when the controller pointer has changed. Parameters of the four types share
 * one map of floats, which the setters write and transition conditions read. Enter is the one
 * place that changes the current state.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine
{

bool Animator::StateInfo::IsName(std::string_view name) const
{
	// States made by AddState carry the hash of the bare name and of the name behind "Base
	// Layer.", so "Idle" and "Base Layer.Idle" both match.
	const int hash = StringToHash(name);
	return hash == shortNameHash || hash == fullPathHash;
}

// 32-bit FNV-1a. AddState stores these numbers and Play looks them up, so both sides must keep
// using this one function.
int Animator::StringToHash(std::string_view name)
{
	// Unsigned, because the multiplication is meant to wrap around; signed overflow would be
	// undefined.
	uint32_t hash = 2166136261u;
	for (const char c : name)
	{
		// The cast keeps bytes above 127 from being sign-extended, so the result does not depend
		// on whether char is signed.
		hash ^= static_cast<uint8_t>(c);
		hash *= 16777619u;
	}
	return static_cast<int>(hash);
}

// Gives the stored slot of a parameter for reading or writing. A name that is unknown or of
// another type gets a throwaway slot, so callers need no check of their own.
float& Animator::Value(std::string_view name, AnimatorController::ParameterType type)
{
	const auto* parameter = controller ? controller->FindParameter(name) : nullptr;
	if (!parameter || parameter->type != type)
	{
		// Reported once per name: callers often set a parameter every frame.
		static std::set<std::string, std::less<>> reported;
		// The set is static and thus shared by the animators: a second one that misses the same
		// name stays silent.
		if (reported.insert(std::string(name)).second)
			Log::Warning("animator '" + GetName() + "' has no parameter '" + std::string(name) + "' of that type");
		static float scratch;
		// Cleared on each use, so that a value written to an unknown name cannot be read back
		// later.
		scratch = 0.0f;
		return scratch;
	}
	// The first access stores the controller's default; from then on the map holds the value.
	auto found = m_values.find(name);
	if (found == m_values.end())
		found = m_values.emplace(std::string(name), parameter->defaultValue).first;
	return found->second;
}

void Animator::SetFloat(std::string_view name, float value)
{
	Value(name, AnimatorController::ParameterType::Float) = value;
}

float Animator::GetFloat(std::string_view name) const
{
	// Value may insert the default into the map, hence the cast in a const getter.
	return const_cast<Animator*>(this)->Value(name, AnimatorController::ParameterType::Float);
}

void Animator::SetInteger(std::string_view name, int value)
{
	// Whole numbers up to 16777216 pass through the float storage exactly.
	Value(name, AnimatorController::ParameterType::Int) = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const
{
	return static_cast<int>(const_cast<Animator*>(this)->Value(name, AnimatorController::ParameterType::Int));
}

void Animator::SetBool(std::string_view name, bool value)
{
	Value(name, AnimatorController::ParameterType::Bool) = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const
{
	return const_cast<Animator*>(this)->Value(name, AnimatorController::ParameterType::Bool) != 0.0f;
}

void Animator::SetTrigger(std::string_view name)
{
	// Stays set across frames until a transition that tests it is taken or ResetTrigger clears it.
	Value(name, AnimatorController::ParameterType::Trigger) = 1.0f;
}

void Animator::ResetTrigger(std::string_view name)
{
	Value(name, AnimatorController::ParameterType::Trigger) = 0.0f;
}

bool Animator::Ready() const
{
	// Enter records the controller in m_bound even when the default state is out of range, so a
	// bad controller is tried once and not on each call.
	if (controller && m_bound != controller)
		const_cast<Animator*>(this)->Enter(controller->defaultState, kFromStart);
	return controller && m_state >= 0 && m_state < static_cast<int>(controller->states.size());
}

// Needs a valid m_state. A state without a clip counts as one second long, so its normalised time
// equals its seconds.
float Animator::ClipLength() const
{
	const auto& clip = controller->states[m_state].clip;
	return clip ? clip->length : 1.0f;
}

void Animator::Enter(int state, float normalizedTime)
{
	m_bound = controller;
	// No controller or an index out of range leaves -1, which makes Ready return false.
	m_state = controller && state >= 0 && state < static_cast<int>(controller->states.size()) ? state : -1;
	if (m_state < 0)
		return;
	// kFromStart is infinite and so lands on 0, as NaN does; negative times are raised to 0. For a
	// 2-second clip, 0.5 starts at 1 second.
	m_time = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * ClipLength() : 0.0f;
	m_fresh = true;
	// Sampled at once, so the object does not show the old state's pose until the next frame.
	Sample();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
	Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime)
{
	// Ready must come first: it makes sure there is a controller to search.
	const int state = Ready() && layer <= 0 ? controller->FindState(stateHash) : -1;
	if (state < 0)
	{
		Log::Warning("animator '" + GetName() + "' has no such state to play");
		return;
	}
	Enter(state, normalizedTime);
}

bool Animator::HasState(int layer, int stateHash) const
{
	return controller && layer == 0 && controller->FindState(stateHash) >= 0;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const
{
	if (!Ready())
		return {};
	const auto& state = controller->states[m_state];
	const float length = ClipLength();
	// m_time is not wrapped at the end of a loop, so 3 seconds into a 2-second clip gives 1.5.
	return {state.nameHash, state.fullPathHash, m_time / length, length, state.speed, state.clip && state.clip->loop,
	        state.tag};
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::GetCurrentAnimatorClipInfo(int /*layer*/) const
{
	if (!Ready() || !controller->states[m_state].clip)
		return {};
	return {controller->states[m_state].clip};
}

void Animator::OnEnable()
{
	// Enters the default state now, so its first pose is in place before the first Update.
	Ready();
}

void Animator::Update()
{
	Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

bool Animator::Passes(const AnimatorController::Transition& transition, float previousNormalized) const
{
	if (transition.from >= 0 && transition.from != m_state)
		return false;
	// Without this an any-state transition would restart its own target on each frame its
	// conditions hold.
	if (transition.from < 0 && transition.to == m_state && !transition.canTransitionToSelf)
		return false;
	if (transition.hasExitTime)
	{
		// With exit time 0.9, a looping clip going from 1.85 to 1.95 gives floor(1.05) = 1 against
		// floor(0.95) = 0, so it crossed. That test holds just for the crossing frame, while the
		// plain comparison stays true afterwards and lets the transition wait for its conditions.
		const float now = m_time / ClipLength();
		const auto& clip = controller->states[m_state].clip;
		// Below 1 a looping state passes its exit time once per loop; otherwise once.
		const bool crossed =
		    transition.exitTime < 1.0f && clip && clip->loop
		        ? std::floor(now - transition.exitTime) > std::floor(previousNormalized - transition.exitTime)
		        : now >= transition.exitTime;
		if (!crossed)
			return false;
	}
	for (const auto& condition : transition.conditions)
	{
		const auto* parameter = controller->FindParameter(condition.parameter);
		const auto found = m_values.find(condition.parameter);
		// Read from the map directly, since this method must not insert: a parameter not yet
		// touched counts with its default.
		const float value = found != m_values.end() ? found->second : (parameter ? parameter->defaultValue : 0.0f);
		using Mode = AnimatorController::ConditionMode;
		const bool holds = condition.mode == Mode::Greater    ? value > condition.threshold
		                   : condition.mode == Mode::Less     ? value < condition.threshold
		                   : condition.mode == Mode::Equals   ? value == condition.threshold
		                   : condition.mode == Mode::NotEqual ? value != condition.threshold
		                   : condition.mode == Mode::If       ? value != 0.0f
		                                                      : value == 0.0f;
		if (!holds)
			return false;
	}
	// Reached with no conditions too, which is how a transition with just an exit time fires.
	return true;
}

// Clears the triggers a taken transition tested; parameters of other types keep their values.
void Animator::Consume(const AnimatorController::Transition& transition)
{
	for (const auto& condition : transition.conditions)
		if (const auto* parameter = controller->FindParameter(condition.parameter);
		    parameter && parameter->type == AnimatorController::ParameterType::Trigger)
			m_values[condition.parameter] = 0.0f;
}

void Animator::FireEvents(float from, float to)
{
	const auto& clip = controller->states[m_state].clip;
	if (!clip || clip->events.empty())
		return;
	const float length = clip->length;
	// For a looping clip of 1 second, a step from 0.9 to 2.3 visits the loops starting at 0, 1 and
	// 2, so an event at 0.2 is due twice, at 1.2 and 2.2.
	std::vector<const AnimationEvent*> due;
	// Passes through whole loops too when a frame is long.
	for (float start = std::floor(from / length) * length; start <= to; start += length)
	{
		for (const AnimationEvent& event : clip->events)
		{
			const float at = start + event.time;
			// Open at the start and closed at the end, so an event on the border of two frames
			// belongs to the earlier one alone.
			if (at > from && at <= to)
				due.push_back(&event);
		}
		if (!clip->loop)
			break;
	}
	std::vector<AnimationEventReceiver*> receivers;
	GetGameObject()->GetComponents(receivers);
	for (const AnimationEvent* event : due)
	{
		if (onEvent)
			onEvent(*event);
		for (AnimationEventReceiver* receiver : receivers)
			receiver->OnAnimationEvent(*event);
	}
}

void Animator::Sample()
{
	// A state without a clip writes nothing, and the object keeps the pose it had.
	const auto& clip = controller->states[m_state].clip;
	if (!clip)
		return;
	// A loop wraps, so 2.5 seconds into a 1-second clip samples 0.5; other clips hold their end.
	const float time = clip->loop ? std::fmod(m_time, clip->length) : std::min(m_time, clip->length);
	// The binding is reused from frame to frame and rebuilt when the clip changes or the target
	// counts no longer fit it.
	if (clip != m_boundClip || m_binding.curveTargets.size() != clip->curves.size() ||
	    m_binding.spriteTargets.size() != clip->sprites.size())
	{
		m_binding = clip->Bind(*GetTransform());
		m_boundClip = clip;
	}
	clip->Sample(m_binding, time);
}

void Animator::Advance(float seconds)
{
	if (!Ready())
		return;
	const auto& state = controller->states[m_state];
	float rate = speed * state.speed;
	if (!state.speedParameter.empty())
		if (const auto found = m_values.find(state.speedParameter); found != m_values.end())
			rate *= found->second;
	const float before = m_time;
	const float previousNormalized = before / ClipLength();
	// Time does not run backwards: a negative rate holds the clip where it is.
	m_time += std::max(0.0f, seconds * rate);
	FireEvents(m_fresh ? before - 1e-6f : before, m_time);
	m_fresh = false;
	Sample();
	// Any-state transitions first, then the current state's, in the order listed.
	for (int pass = 0; pass < 2; ++pass)
		for (const auto& transition : controller->transitions)
			if ((transition.from < 0) == (pass == 0) && Passes(transition, previousNormalized))
			{
				Consume(transition);
				// The return after this matters: previousNormalized belongs to the state just
				// left, so testing further transitions against the new one would compare unrelated
				// times.
				Enter(transition.to, kFromStart);
				return;
			}
}

} // namespace Engine
