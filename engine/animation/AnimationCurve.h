#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine
{

/// One key of a curve: a value at a time with the slopes on its two sides. An infinite slope
/// holds the value of the key on its left until the next key (a step).
struct Keyframe
{
	float time = 0.0f;
	float value = 0.0f;
	float inTangent = 0.0f;
	float outTangent = 0.0f;
};

/// What a curve gives outside its keys.
enum class WrapMode
{
	Clamp,    // the value of the nearest end key
	Loop,     // repeats the key range
	PingPong, // repeats it back and forth
};

/// A keyframed curve evaluated with cubic Hermite segments, as authored data uses it for easing
/// and animation. An empty curve gives 0; one key gives its value everywhere.
class AnimationCurve
{
public:
	AnimationCurve() = default;
	explicit AnimationCurve(std::vector<Keyframe> keys);

	/// A straight line between two keys.
	static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
	/// An S-curve with flat ends.
	static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
	static AnimationCurve Constant(float timeStart, float timeEnd, float value);

	float Evaluate(float time) const;

	/// Adds a key in time order; a key at the same time replaces the old one. Returns its index.
	int AddKey(Keyframe key);
	const std::vector<Keyframe>& Keys() const { return m_keys; }
	int Length() const { return static_cast<int>(m_keys.size()); }
	WrapMode preWrapMode = WrapMode::Clamp;
	WrapMode postWrapMode = WrapMode::Clamp;

	/// Reads {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode",
	/// "postWrapMode"} or a bare array of keys. On bad input, `error` says what was wrong.
	static std::optional<AnimationCurve> FromJson(const nlohmann::json& json, std::string* error = nullptr);
	nlohmann::json ToJson() const;

private:
	float WrapTime(float time) const;
	std::vector<Keyframe> m_keys;
};

} // namespace Engine
