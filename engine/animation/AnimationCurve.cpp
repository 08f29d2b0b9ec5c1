/*
 * Evaluates keyframed curves and converts them to and from JSON. The constructor, the factories
 * and FromJson add their keys through AddKey, which keeps them in time order and replaces a key at
 * an equal time. Evaluate depends on that order: it wraps the time into the key range, finds the
 * two keys around it by binary search and blends them with a cubic Hermite segment.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/animation/JsonNumber.h"

namespace Engine
{

namespace
{
// Three names share Clamp, so a curve read with "Once" is written back as "Clamp".
std::optional<WrapMode> WrapFromName(const std::string& name)
{
	if (name == "Clamp" || name == "ClampForever" || name == "Once")
		return WrapMode::Clamp;
	if (name == "Loop")
		return WrapMode::Loop;
	if (name == "PingPong")
		return WrapMode::PingPong;
	return std::nullopt;
}

const char* WrapName(WrapMode mode)
{
	switch (mode)
	{
	case WrapMode::Loop:
		return "Loop";
	case WrapMode::PingPong:
		return "PingPong";
	default:
		return "Clamp";
	}
}

std::nullopt_t Invalid(std::string* error, std::string message)
{
	if (error)
		*error = std::move(message);
	return std::nullopt;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
	for (const Keyframe& key : keys)
		AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
	// From (0, 0) to (2, 10) the slope is 5. With equal times it is 0, and the second key replaces
	// the first, leaving one key with valueEnd.
	const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
	return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
	return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
	return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key)
{
	const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
	                                 [](const Keyframe& k, float time) { return k.time < time; });
	if (at != m_keys.end() && at->time == key.time)
	{
		*at = key;
		return static_cast<int>(at - m_keys.begin());
	}
	return static_cast<int>(m_keys.insert(at, key) - m_keys.begin());
}

// Needs at least one key, which Evaluate checks before calling.
float AnimationCurve::WrapTime(float time) const
{
	const float start = m_keys.front().time;
	const float end = m_keys.back().time;
	const float length = end - start;
	const WrapMode mode = time < start ? preWrapMode : (time > end ? postWrapMode : WrapMode::Clamp);
	if (mode == WrapMode::Clamp || length <= 0.0f)
		return std::clamp(time, start, end);
	// With keys from 1 to 3 and Loop, time 6 gives fmod(5, 2) = 1 and so returns 2.
	float offset = std::fmod(time - start, mode == WrapMode::Loop ? length : length * 2.0f);
	// fmod keeps the sign of its first argument: with the same keys, time 0 gives -1, which is
	// moved up to 1 and returns 2.
	if (offset < 0.0f)
		offset += mode == WrapMode::Loop ? length : length * 2.0f;
	// The second half of the double period runs backwards: with keys from 1 to 3, time 3.5 has
	// offset 2.5, mirrored to 1.5, and returns 2.5.
	if (mode == WrapMode::PingPong && offset > length)
		offset = length * 2.0f - offset;
	return start + offset;
}

float AnimationCurve::Evaluate(float time) const
{
	if (m_keys.empty())
		return 0.0f;
	// NaN has no place in the key order, so it is answered before wrapping and searching.
	if (m_keys.size() == 1 || std::isnan(time))
		return m_keys.front().value;
	time = WrapTime(time);
	const auto next =
	    std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
	if (next == m_keys.end())
		return m_keys.back().value;
	if (next == m_keys.begin())
		return m_keys.front().value;
	const Keyframe& a = *(next - 1);
	const Keyframe& b = *next;
	const float span = b.time - a.time;
	if (span <= 0.0f)
		return b.value;
	// An infinite slope on either side makes a step; the formula below would give infinity or NaN.
	if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
		return a.value;
	const float s = (time - a.time) / span;
	const float s2 = s * s;
	const float s3 = s2 * s;
	const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
	const float h10 = s3 - 2.0f * s2 + s;
	const float h01 = -2.0f * s3 + 3.0f * s2;
	const float h11 = s3 - s2;
	// Tangents are value per unit of time while s runs from 0 to 1, hence the factor `span`.
	// Halfway from (0, 0) to (2, 10) with both slopes 5: 0 + 1.25 + 5 - 1.25 = 5.
	return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json, std::string* error)
{
	AnimationCurve curve;
	const nlohmann::json* keys = &json;
	if (json.is_object())
	{
		const auto found = json.find("keys");
		if (found == json.end())
			return Invalid(error, "curve has no 'keys'");
		keys = &*found;
		// The second letter tells the two fields apart below: 'r' in preWrapMode, 'o' in
		// postWrapMode. An absent field leaves Clamp.
		for (const char* field : {"preWrapMode", "postWrapMode"})
		{
			const auto wrap = json.find(field);
			if (wrap == json.end())
				continue;
			const auto mode = wrap->is_string() ? WrapFromName(wrap->get<std::string>()) : std::nullopt;
			if (!mode)
				return Invalid(error, std::string("curve field '") + field + "' is not a wrap mode");
			(field[1] == 'r' ? curve.preWrapMode : curve.postWrapMode) = *mode;
		}
	}
	if (!keys->is_array())
		return Invalid(error, "curve keys are not an array");
	for (const nlohmann::json& key : *keys)
	{
		if (!key.is_object() || !key.contains("time") || !key.contains("value"))
			return Invalid(error, "a curve key needs 'time' and 'value'");
		Keyframe frame;
		// Time and value have to be finite for the key order and the blend; only tangents may be
		// given as infinity text, which marks a step.
		for (const auto& [name, out, form] :
		     {std::tuple{"time", &frame.time, JsonNumber::Form::Finite},
		      std::tuple{"value", &frame.value, JsonNumber::Form::Finite},
		      std::tuple{"inTangent", &frame.inTangent, JsonNumber::Form::OrInfinityText},
		      std::tuple{"outTangent", &frame.outTangent, JsonNumber::Form::OrInfinityText}})
			if (!JsonNumber::Read(key, name, *out, form))
				return Invalid(error, std::string("key field '") + name + "' is not a finite number");
		curve.AddKey(frame);
	}
	return curve;
}

nlohmann::json AnimationCurve::ToJson() const
{
	nlohmann::json keys = nlohmann::json::array();
	const auto tangent = [](float v) -> nlohmann::json
	{
		// JSON has no number for infinity, so the slope of a step is written as text.
		if (std::isinf(v))
			return v < 0 ? "-Infinity" : "Infinity";
		return v;
	};
	for (const Keyframe& key : m_keys)
		keys.push_back({{"time", key.time},
		                {"value", key.value},
		                {"inTangent", tangent(key.inTangent)},
		                {"outTangent", tangent(key.outTangent)}});
	return {{"keys", keys}, {"preWrapMode", WrapName(preWrapMode)}, {"postWrapMode", WrapName(postWrapMode)}};
}

} // namespace Engine
