// engine/animation: animators, clips and keyframed curves.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorController.h"

namespace Engine
{

/// Runs a controller's state machine on its object: one layer, parameters set from code,
/// transitions taken at once when their conditions hold (a trigger is used up by the transition
/// it fires), clips sampled every frame of game time (or real time), events reported as the
/// clip passes them.
class Animator : public Component
{
public:
	struct StateInfo
	{
		int shortNameHash = 0;
		int fullPathHash = 0;
		/// Loops done plus the fraction of the current one.
		float normalizedTime = 0.0f;
		/// The clip's length in seconds.
		float length = 0.0f;
		float speed = 1.0f;
		bool loop = false;
		bool IsName(std::string_view name) const;
		std::string tag;
		bool IsTag(std::string_view value) const { return tag == value; }
	};

	/// A stable number for a state or parameter name.
	static int StringToHash(std::string_view name);

	std::shared_ptr<const AnimatorController> controller;
	float speed = 1.0f;
	bool unscaledTime = false;
	/// Hears every event, beside the receivers on the object.
	std::function<void(const AnimationEvent&)> onEvent;

	void SetFloat(std::string_view name, float value);
	float GetFloat(std::string_view name) const;
	void SetInteger(std::string_view name, int value);
	int GetInteger(std::string_view name) const;
	void SetBool(std::string_view name, bool value);
	bool GetBool(std::string_view name) const;
	void SetTrigger(std::string_view name);
	void ResetTrigger(std::string_view name);

	/// Enters a state by name or hash (`layer` 0 or -1), at a normalised time (the start when
	/// left out). An unknown state is logged and nothing changes.
	void Play(std::string_view state, int layer = -1, float normalizedTime = kFromStart);
	void Play(int stateHash, int layer = -1, float normalizedTime = kFromStart);
	bool HasState(int layer, int stateHash) const;
	StateInfo GetCurrentAnimatorStateInfo(int layer) const;
	/// The clip of the current state (none for a state without one).
	std::vector<std::shared_ptr<const AnimationClip>> GetCurrentAnimatorClipInfo(int layer) const;
	/// Moves the state machine on by `seconds` (the frame loop calls it with the frame's time).
	void Advance(float seconds);

protected:
	void OnEnable() override;
	void Update() override;

private:
	static constexpr float kFromStart = -std::numeric_limits<float>::infinity();
	/// Enters the default state of a controller given since the last call.
	bool Ready() const;
	void Enter(int state, float normalizedTime);
	bool Passes(const AnimatorController::Transition& transition, float previousNormalized) const;
	void Consume(const AnimatorController::Transition& transition);
	void FireEvents(float from, float to);
	void Sample();
	float ClipLength() const;
	float& Value(std::string_view name, AnimatorController::ParameterType type);

	std::map<std::string, float, std::less<>> m_values;
	std::shared_ptr<const AnimatorController> m_bound; // the controller m_state belongs to
	int m_state = -1;
	// The clip last sampled, held so that its binding cannot outlive it.
	std::shared_ptr<const AnimationClip> m_boundClip;
	AnimationClip::Binding m_binding;
	float m_time = 0.0f;
	bool m_fresh = false; // entered and not yet advanced: events at 0 still to fire
};

} // namespace Engine
