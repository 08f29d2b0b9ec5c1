/*
 * Builds animator controllers in memory, either call by call or from JSON, and keeps those loaded
 * by resource path for reuse. FromJson reads parameters, clips, states, the default state and then
 * transitions, an order that lets it check each transition's states and parameters against what
 * has already been added. The first bad entry ends the read with null, so a caller never gets a
 * half-read controller. Transitions and the default state refer to states by index in the vector,
 * so removing or reordering states would make them point at the wrong ones.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/JsonNumber.h"

namespace Engine
{

namespace
{
// Names match exactly, case included: "float" gives nullopt, and FromJson then refuses the
// parameter.
std::optional<AnimatorController::ParameterType> TypeFromName(const std::string& name)
{
	using Type = AnimatorController::ParameterType;
	if (name == "Float")
		return Type::Float;
	if (name == "Int")
		return Type::Int;
	if (name == "Bool")
		return Type::Bool;
	if (name == "Trigger")
		return Type::Trigger;
	return std::nullopt;
}

std::optional<AnimatorController::ConditionMode> ModeFromName(const std::string& name)
{
	using Mode = AnimatorController::ConditionMode;
	static const std::pair<const char*, Mode> kModes[] = {{"Greater", Mode::Greater}, {"Less", Mode::Less},
	                                                      {"Equals", Mode::Equals},   {"NotEqual", Mode::NotEqual},
	                                                      {"If", Mode::If},           {"IfNot", Mode::IfNot}};
	for (const auto& [text, mode] : kModes)
		if (name == text)
			return mode;
	return std::nullopt;
}

// A missing field and one that is not text both come back as an empty string, so callers need only
// one test for "not given".
std::string TextField(const nlohmann::json& json, const char* field)
{
	const auto found = json.find(field);
	return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed)
{
	State state;
	// Both hashes are taken from `name` before it is moved into the state; moving it earlier would
	// hash an emptied string.
	state.nameHash = Animator::StringToHash(name);
	state.fullPathHash = Animator::StringToHash("Base Layer." + name);
	state.name = std::move(name);
	state.clip = std::move(clip);
	state.speed = speed;
	states.push_back(std::move(state));
	return static_cast<int>(states.size()) - 1;
}

void AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue)
{
	parameters.push_back({std::move(name), type, defaultValue});
}

// The reference points into the vector, so the next AddTransition may leave it dangling. Fill the
// transition in before adding another.
AnimatorController::Transition& AnimatorController::AddTransition(int from, int to)
{
	transitions.push_back({from, to});
	return transitions.back();
}

// Compares the short name only, and the first match wins if code added two states of one name. -1
// means none.
int AnimatorController::FindState(std::string_view name) const
{
	for (size_t i = 0; i < states.size(); ++i)
		if (states[i].name == name)
			return static_cast<int>(i);
	return -1;
}

// Either hash will do: for a state "Run", the hashes of "Run" and of "Base Layer.Run" both give
// its index.
int AnimatorController::FindState(int hash) const
{
	for (size_t i = 0; i < states.size(); ++i)
		if (states[i].nameHash == hash || states[i].fullPathHash == hash)
			return static_cast<int>(i);
	return -1;
}

// The pointer goes into the vector and may dangle once another parameter is added.
const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const
{
	for (const Parameter& parameter : parameters)
		if (parameter.name == name)
			return &parameter;
	return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string* error)
{
	// Lets each check fail in one return statement. `error` may be null, and the message is then
	// dropped.
	const auto fail = [error](std::string message)
	{
		if (error)
			*error = std::move(message);
		return nullptr;
	};
	if (!json.is_object())
		return fail("an animator controller is a JSON object");
	auto controller = std::make_shared<AnimatorController>();
	// A missing list reads as an empty array, so leaving a section out is no error in itself.
	for (const nlohmann::json& entry : json.value("parameters", nlohmann::json::array()))
	{
		const auto type = entry.is_object() ? TypeFromName(TextField(entry, "type")) : std::nullopt;
		// Stays 0 when "default" is absent; a Bool's true is stored as 1.
		float value = 0.0f;
		if (!type || TextField(entry, "name").empty() ||
		    !JsonNumber::Read(entry, "default", value, JsonNumber::Form::OrBoolean))
			return fail("a parameter needs a 'name', a 'type' (Float, Int, Bool, Trigger) and a numeric 'default'");
		controller->AddParameter(TextField(entry, "name"), *type, value);
	}
	std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
	for (const nlohmann::json& entry : json.value("clips", nlohmann::json::array()))
	{
		auto clip = AnimationClip::FromJson(entry, error);
		if (!clip)
			return nullptr;
		// A later clip with the same name replaces the earlier one.
		clips[clip->name] = std::move(clip);
	}
	for (const nlohmann::json& entry : json.value("states", nlohmann::json::array()))
	{
		const std::string name = entry.is_object() ? TextField(entry, "name") : std::string();
		float speed = 1.0f;
		// A repeated name is refused because FindState would only ever reach the first, and
		// "AnyState" is reserved for a transition's "from". An absent speed leaves 1.
		if (name.empty() || name == kAnyState || controller->FindState(name) >= 0 ||
		    !JsonNumber::Read(entry, "speed", speed, JsonNumber::Form::OrBoolean))
			return fail("every state needs its own 'name' (not \"AnyState\") and a numeric 'speed'");
		const std::string clipName = TextField(entry, "clip");
		const auto clip = clips.find(clipName);
		// A state may leave its clip out, but a name that is given must match a clip read above.
		if (!clipName.empty() && clip == clips.end())
			return fail("state '" + name + "' names clip '" + clipName + "', which is not listed");
		const int index = controller->AddState(name, clip == clips.end() ? nullptr : clip->second, speed);
		controller->states[index].speedParameter = TextField(entry, "speedParameter");
		controller->states[index].tag = TextField(entry, "tag");
	}
	if (controller->states.empty())
		return fail("an animator controller needs at least one state");
	const std::string initial = TextField(json, "defaultState");
	// With no name given the first state is the default, which is why an empty state list was
	// refused before this.
	controller->defaultState = initial.empty() ? 0 : controller->FindState(initial);
	if (controller->defaultState < 0)
		return fail("'defaultState' names no state");
	for (const nlohmann::json& entry : json.value("transitions", nlohmann::json::array()))
	{
		if (!entry.is_object())
			return fail("a transition is an object");
		const std::string fromName = TextField(entry, "from"), toName = TextField(entry, "to");
		// Here -1 can mean any state or a name that was not found, so the check below looks at the
		// name again: "AnyState" passes with -1, while a misspelt "Rnu" also gives -1 and fails.
		const int from = fromName == kAnyState ? -1 : controller->FindState(fromName);
		const int to = controller->FindState(toName);
		if ((from < 0 && fromName != kAnyState) || to < 0)
			return fail("transition '" + fromName + "' -> '" + toName + "' names a state that does not exist");
		Transition& transition = controller->AddTransition(from, to);
		// Presence alone sets the flag. "exitTime": 0.9 gives true and 0.9; without the field the
		// flag is false and the time keeps its default of 1. Only negative times are refused, so
		// 2.5 is accepted.
		transition.hasExitTime = entry.contains("exitTime");
		if (!JsonNumber::Read(entry, "exitTime", transition.exitTime, JsonNumber::Form::OrBoolean) ||
		    transition.exitTime < 0.0f)
			return fail("transition '" + fromName + "' -> '" + toName + "' has a bad 'exitTime'");
		// Only a JSON true counts; 1 or "true" leaves it false. Fetching the value as JSON and
		// comparing avoids the exception a direct read as bool would throw on another type.
		transition.canTransitionToSelf = entry.value("canTransitionToSelf", nlohmann::json(false)) == true;
		for (const nlohmann::json& condition : entry.value("conditions", nlohmann::json::array()))
		{
			const auto mode = condition.is_object() ? ModeFromName(TextField(condition, "mode")) : std::nullopt;
			// The fallback mode only fills the field until the check below, which refuses a
			// condition whose mode is unknown. An absent threshold stays 0.
			Condition parsed{TextField(condition, "parameter"), mode.value_or(ConditionMode::If), 0.0f};
			if (!mode || !controller->FindParameter(parsed.parameter) ||
			    !JsonNumber::Read(condition, "threshold", parsed.threshold, JsonNumber::Form::OrBoolean))
				return fail("transition '" + fromName + "' -> '" + toName +
				            "' has a condition without a known 'parameter' and 'mode'");
			transition.conditions.push_back(std::move(parsed));
		}
		if (transition.conditions.empty() && !transition.hasExitTime)
			return fail("transition '" + fromName + "' -> '" + toName + "' needs conditions or an 'exitTime'");
	}
	return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath)
{
	// Holds successful loads only, so a path that failed is read and logged again on the next
	// call. The entries keep their controllers alive for the rest of the run.
	static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
	if (const auto found = loaded.find(resourcePath); found != loaded.end())
		return found->second;
	const std::string path(resourcePath);
	const auto json = Resources::LoadJson(path);
	if (!json)
	{
		Log::Error("animator controller '" + path + "' not found");
		return nullptr;
	}
	std::string error;
	std::shared_ptr<const AnimatorController> controller = FromJson(*json, &error);
	if (!controller)
	{
		Log::Error("animator controller '" + path + "': " + error);
		return nullptr;
	}
	loaded[path] = controller;
	return controller;
}

} // namespace Engine
