#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"

namespace Engine
{

/// The states, parameters and transitions an Animator runs; shared by every animator using it.
///
/// Asset format (JSON):
///   { "parameters": [{"name": "Speed", "type": "Float", "default": 0}, {"name": "Dead", "type": "Trigger"}],
///     "clips": [ clip objects, see AnimationClip ],
///     "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "speedParameter": "", "tag": ""}],
///     "defaultState": "Idle",
///     "transitions": [{"from": "Idle" | "AnyState", "to": "Run", "exitTime": 0.9,
///                      "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}] }
/// Modes: Greater, Less, Equals, NotEqual (numbers), If, IfNot (bools and triggers). A
/// transition needs conditions, an exit time (fraction of the state's clip), or both.
class AnimatorController
{
public:
	static constexpr const char* kAnyState = "AnyState";

	enum class ParameterType
	{
		Float,
		Int,
		Bool,
		Trigger,
	};
	struct Parameter
	{
		std::string name;
		ParameterType type = ParameterType::Float;
		float defaultValue = 0.0f;
	};
	enum class ConditionMode
	{
		Greater,
		Less,
		Equals,
		NotEqual,
		If,
		IfNot,
	};
	struct Condition
	{
		std::string parameter;
		ConditionMode mode = ConditionMode::If;
		float threshold = 0.0f;
	};
	struct State
	{
		std::string name;
		int nameHash = 0;
		int fullPathHash = 0; // "Base Layer.<name>"
		std::shared_ptr<const AnimationClip> clip;
		float speed = 1.0f;
		std::string speedParameter;
		std::string tag;
	};
	struct Transition
	{
		int from = -1; // a state index, -1 for any state
		int to = 0;
		std::vector<Condition> conditions;
		bool hasExitTime = false;
		float exitTime = 1.0f;
		bool canTransitionToSelf = false;
	};

	std::vector<Parameter> parameters;
	std::vector<State> states;
	std::vector<Transition> transitions;
	int defaultState = 0;

	/// Adds a state and returns its index.
	int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
	void AddParameter(std::string name, ParameterType type, float defaultValue = 0.0f);
	/// `from` -1 for any state.
	Transition& AddTransition(int from, int to);

	int FindState(std::string_view name) const;
	/// By short or full-path name hash.
	int FindState(int hash) const;
	const Parameter* FindParameter(std::string_view name) const;

	static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string* error);
	/// An asset by resource path, loaded once; null (and logged) when missing or malformed.
	static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
};

} // namespace Engine
