#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine
{

namespace
{
const char* const kProperties[] = {"position.x", "position.y", "position.z", "scale.x", "scale.y", "scale.z",
                                   "rotation.z", "color.r",    "color.g",    "color.b", "color.a", "active"};

bool Known(const std::string& property)
{
	return std::find(std::begin(kProperties), std::end(kProperties), property) != std::end(kProperties);
}

float& Axis(Vector3& v, char axis)
{
	return axis == 'x' ? v.x : (axis == 'y' ? v.y : v.z);
}

void SetColorChannel(GameObject& object, char channel, float value)
{
	const auto set = [&](Color& c) {
		(channel == 'r' ? c.r : channel == 'g' ? c.g : channel == 'b' ? c.b : c.a) = value;
	};
	if (auto* renderer = object.GetComponent<Renderer>())
		set(renderer->color);
	else if (auto* graphic = object.GetComponent<Graphic>())
		set(graphic->color);
}

void Apply(Transform& target, const std::string& property, float value)
{
	const char axis = property.back();
	if (property.starts_with("position."))
	{
		Vector3 p = target.GetLocalPosition();
		Axis(p, axis) = value;
		target.SetLocalPosition(p);
	}
	else if (property.starts_with("scale."))
	{
		Vector3 s = target.GetLocalScale();
		Axis(s, axis) = value;
		target.SetLocalScale(s);
	}
	else if (property == "rotation.z")
	{
		Vector3 e = target.GetLocalEulerAngles();
		e.z = value;
		target.SetLocalEulerAngles(e);
	}
	else if (property.starts_with("color."))
		SetColorChannel(*target.GetGameObject(), axis, value);
	else if (property == "active")
		target.GetGameObject()->SetActive(value > 0.5f);
}

Transform* Resolve(Transform& root, const std::string& path)
{
	return path.empty() ? &root : root.Find(path);
}

bool ReadFloat(const nlohmann::json& json, const char* field, float& out)
{
	const auto found = json.find(field);
	if (found == json.end())
		return true;
	if (!found->is_number())
		return false;
	out = found->get<float>();
	return std::isfinite(out);
}
} // namespace

void AnimationClip::Sample(Transform& root, float time) const
{
	for (const CurveTrack& track : curves)
		if (Transform* target = Resolve(root, track.path))
			Apply(*target, track.property, track.curve.Evaluate(time));
	for (const SpriteTrack& track : sprites)
	{
		Transform* target = Resolve(root, track.path);
		if (!target || track.keys.empty())
			continue;
		auto key = std::upper_bound(track.keys.begin(), track.keys.end(), time,
		                            [](float t, const SpriteKey& k) { return t < k.time; });
		const SpriteKey& shown = key == track.keys.begin() ? *key : *(key - 1);
		const auto sprite = SpriteAtlas::FindSprite(shown.sprite);
		if (auto* renderer = target->GetGameObject()->GetComponent<SpriteRenderer>())
			renderer->sprite = sprite;
		else if (auto* image = target->GetGameObject()->GetComponent<Image>())
			image->sprite = sprite;
	}
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string* error)
{
	const auto fail = [error](std::string message)
	{
		if (error)
			*error = std::move(message);
		return nullptr;
	};
	if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
		return fail("a clip needs a 'name'");
	auto clip = std::make_shared<AnimationClip>();
	clip->name = json["name"].get<std::string>();
	const std::string where = "clip '" + clip->name + "'";
	if (!ReadFloat(json, "length", clip->length) || clip->length <= 0.0f)
		return fail(where + ": 'length' must be a positive number of seconds");
	clip->loop = json.value("loop", nlohmann::json(false)).is_boolean() && json.value("loop", false);
	for (const nlohmann::json& entry : json.value("events", nlohmann::json::array()))
	{
		AnimationEvent event;
		if (!entry.is_object() || !entry.value("function", nlohmann::json()).is_string() ||
		    !ReadFloat(entry, "time", event.time) || !ReadFloat(entry, "float", event.floatParameter))
			return fail(where + ": an event needs a 'function' name and a 'time'");
		event.functionName = entry["function"].get<std::string>();
		if (const auto i = entry.find("int"); i != entry.end() && i->is_number_integer())
			event.intParameter = i->get<int>();
		if (const auto s = entry.find("string"); s != entry.end() && s->is_string())
			event.stringParameter = s->get<std::string>();
		clip->events.push_back(std::move(event));
	}
	std::stable_sort(clip->events.begin(), clip->events.end(),
	                 [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
	for (const nlohmann::json& entry : json.value("curves", nlohmann::json::array()))
	{
		if (!entry.is_object() || !entry.value("property", nlohmann::json()).is_string() ||
		    !Known(entry["property"].get<std::string>()) || !entry.contains("curve"))
			return fail(where + ": a curve track needs a known 'property' and a 'curve'");
		std::string curveError;
		auto curve = AnimationCurve::FromJson(entry["curve"], &curveError);
		if (!curve)
			return fail(where + ": " + curveError);
		const auto path = entry.value("path", nlohmann::json(""));
		clip->curves.push_back(
		    {path.is_string() ? path.get<std::string>() : "", entry["property"].get<std::string>(), std::move(*curve)});
	}
	for (const nlohmann::json& entry : json.value("sprites", nlohmann::json::array()))
	{
		if (!entry.is_object() || !entry.value("keys", nlohmann::json()).is_array())
			return fail(where + ": a sprite track needs 'keys'");
		SpriteTrack track;
		const auto path = entry.value("path", nlohmann::json(""));
		track.path = path.is_string() ? path.get<std::string>() : "";
		for (const nlohmann::json& key : entry["keys"])
		{
			SpriteKey frame;
			if (!key.is_object() || !key.value("sprite", nlohmann::json()).is_string() ||
			    !ReadFloat(key, "time", frame.time))
				return fail(where + ": a sprite key needs a 'time' and a 'sprite'");
			frame.sprite = key["sprite"].get<std::string>();
			track.keys.push_back(std::move(frame));
		}
		std::stable_sort(track.keys.begin(), track.keys.end(),
		                 [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
		clip->sprites.push_back(std::move(track));
	}
	return clip;
}

} // namespace Engine
