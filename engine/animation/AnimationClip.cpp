/*
 * Reads clips from JSON, ties their tracks to objects under a root and sets those objects to the
 * clip's state at a given time. FromJson checks and sorts what it reads, and Sample's search for a
 * sprite key relies on that order. Bind stores one target per track, in track order, so a binding
 * fits only the clip that made it, and only while its tracks stay as they were. Sample walks
 * tracks and targets together by index, curves before sprites; it does not fire events.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/animation/JsonNumber.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine
{

namespace
{
// Apply picks its action by position in this list: 0-2 position, 3-5 scale, 6 rotation, 7-10
// colour, 11 active. Reordering or inserting names means changing those ranges too.
const char* const kProperties[] = {"position.x", "position.y", "position.z", "scale.x", "scale.y", "scale.z",
                                   "rotation.z", "color.r",    "color.g",    "color.b", "color.a", "active"};

/// The index of a known property in kProperties, -1 for any other text.
int PropertyKind(const std::string& property)
{
	const auto found = std::find(std::begin(kProperties), std::end(kProperties), property);
	return found == std::end(kProperties) ? -1 : static_cast<int>(found - std::begin(kProperties));
}

void SetColorChannel(GameObject& object, int channel, float value)
{
	const auto set = [&](Color& c) { (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = value; };
	// A Renderer wins over a Graphic when the object has both; with neither, the value is dropped.
	if (auto* renderer = object.GetComponent<Renderer>())
		set(renderer->color);
	else if (auto* graphic = object.GetComponent<Graphic>())
		set(graphic->color);
}

/// Sets the property of kind `kind` (an index into kProperties).
void Apply(Transform& target, int kind, float value)
{
	if (kind < 3)
	{
		// The whole vector is read and written back so that the other two axes keep their values.
		Vector3 p = target.GetLocalPosition();
		(kind == 0 ? p.x : kind == 1 ? p.y : p.z) = value;
		target.SetLocalPosition(p);
	}
	else if (kind < 6)
	{
		Vector3 scale = target.GetLocalScale();
		(kind == 3 ? scale.x : kind == 4 ? scale.y : scale.z) = value;
		target.SetLocalScale(scale);
	}
	else if (kind == 6)
	{
		Vector3 e = target.GetLocalEulerAngles();
		e.z = value;
		target.SetLocalEulerAngles(e);
	}
	else if (kind < 11)
		SetColorChannel(*target.GetGameObject(), kind - 7, value);
	else
		target.GetGameObject()->SetActive(value > 0.5f);
}

Transform* Resolve(Transform& root, const std::string& path)
{
	return path.empty() ? &root : root.Find(path);
}

} // namespace

// A child that is not found still gets an entry, an empty one, so that the indices keep matching
// the tracks.
AnimationClip::Binding AnimationClip::Bind(Transform& root) const
{
	Binding binding;
	binding.root = &root;
	for (const CurveTrack& track : curves)
	{
		binding.curveTargets.emplace_back(Resolve(root, track.path));
		binding.curveKinds.push_back(PropertyKind(track.property));
	}
	for (const SpriteTrack& track : sprites)
		binding.spriteTargets.emplace_back(Resolve(root, track.path));
	return binding;
}

void AnimationClip::Sample(const Binding& binding, float time) const
{
	// A child missing when the clip was bound may have come since: look again.
	const auto target = [&binding](const Ref<Transform>& bound, const std::string& path) -> Transform*
	{
		// The result of a new search is not stored, as the binding is const, so a target that was
		// missing at Bind is searched for on each call.
		if (Transform* found = bound.Get())
			return found;
		Transform* root = binding.root.Get();
		return root ? Resolve(*root, path) : nullptr;
	};
	// Stops at the shorter list, so tracks added after binding are skipped rather than read out of
	// range.
	for (size_t i = 0; i < curves.size() && i < binding.curveTargets.size(); ++i)
		if (Transform* at = target(binding.curveTargets[i], curves[i].path); at && binding.curveKinds[i] >= 0)
			Apply(*at, binding.curveKinds[i], curves[i].curve.Evaluate(time));
	for (size_t i = 0; i < sprites.size() && i < binding.spriteTargets.size(); ++i)
	{
		const SpriteTrack& track = sprites[i];
		Transform* at = target(binding.spriteTargets[i], track.path);
		if (!at || track.keys.empty())
			continue;
		// Finds the first key later than `time`; the one before it is shown. With keys at 0, 0.5
		// and 1, time 0.5 finds the key at 1 and shows the one at 0.5. Before the first key, the
		// first is shown.
		auto key = std::upper_bound(track.keys.begin(), track.keys.end(), time,
		                            [](float t, const SpriteKey& k) { return t < k.time; });
		const SpriteKey& shown = key == track.keys.begin() ? *key : *(key - 1);
		const auto sprite = SpriteAtlas::FindSprite(shown.sprite);
		if (auto* renderer = at->GetGameObject()->GetComponent<SpriteRenderer>())
			renderer->sprite = sprite;
		else if (auto* image = at->GetGameObject()->GetComponent<Image>())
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
	if (!JsonNumber::Read(json, "length", clip->length) || clip->length <= 0.0f)
		return fail(where + ": 'length' must be a positive number of seconds");
	// The type is tested first because value("loop", false) throws on a non-boolean; "loop": 1
	// therefore reads as false.
	clip->loop = json.value("loop", nlohmann::json(false)).is_boolean() && json.value("loop", false);
	for (const nlohmann::json& entry : json.value("events", nlohmann::json::array()))
	{
		AnimationEvent event;
		// is_object comes first, since value() throws on anything else. The json default lets a
		// 'function' of the wrong type be refused without an exception.
		if (!entry.is_object() || !entry.value("function", nlohmann::json()).is_string() ||
		    !JsonNumber::Read(entry, "time", event.time) || !JsonNumber::Read(entry, "float", event.floatParameter))
			return fail(where + ": an event needs a 'function' name and a 'time'");
		event.functionName = entry["function"].get<std::string>();
		// A wrong type here is no error: the parameter keeps its default.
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
		// Unknown properties are refused here, so a clip as loaded binds no kind of -1.
		if (!entry.is_object() || !entry.value("property", nlohmann::json()).is_string() ||
		    PropertyKind(entry["property"].get<std::string>()) < 0 || !entry.contains("curve"))
			return fail(where + ": a curve track needs a known 'property' and a 'curve'");
		std::string curveError;
		auto curve = AnimationCurve::FromJson(entry["curve"], &curveError);
		if (!curve)
			return fail(where + ": " + curveError);
		// A missing or non-text path becomes "", which Resolve takes as the root itself.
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
			    !JsonNumber::Read(key, "time", frame.time))
				return fail(where + ": a sprite key needs a 'time' and a 'sprite'");
			frame.sprite = key["sprite"].get<std::string>();
			track.keys.push_back(std::move(frame));
		}
		// Sample's binary search needs this order. Of two keys at the same time the later one in
		// the file is shown, because the sort is stable and the search steps back from the first
		// later key.
		std::stable_sort(track.keys.begin(), track.keys.end(),
		                 [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
		clip->sprites.push_back(std::move(track));
	}
	return clip;
}

} // namespace Engine
