#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"

namespace Engine
{

class Transform;

/// A named moment of a clip that the animator reports to its object.
struct AnimationEvent
{
	float time = 0.0f;
	std::string functionName;
	float floatParameter = 0.0f;
	int intParameter = 0;
	std::string stringParameter;
};

/// A clip: a length, whether it loops, events, and tracks that move properties of the
/// animated object or its children over time.
///
/// Tracks name a child by path ("" for the object itself) and a property: "position.x/y/z",
/// "scale.x/y/z", "rotation.z" (degrees), "color.r/g/b/a" (of its sprite renderer or UI
/// graphic) or "active" (on above 0.5); sprite tracks swap the sprite by name at key times.
class AnimationClip
{
public:
	struct CurveTrack
	{
		std::string path;
		std::string property;
		AnimationCurve curve;
	};
	struct SpriteKey
	{
		float time = 0.0f;
		std::string sprite;
	};
	struct SpriteTrack
	{
		std::string path;
		std::vector<SpriteKey> keys; // by time
	};

	std::string name;
	float length = 1.0f;
	bool loop = false;
	std::vector<AnimationEvent> events; // by time
	std::vector<CurveTrack> curves;
	std::vector<SpriteTrack> sprites;

	/// The clip's tracks bound to the objects under one root, so that a clip sampled every frame
	/// looks nothing up by path or by name.
	struct Binding
	{
		Ref<Transform> root;
		std::vector<Ref<Transform>> curveTargets;
		std::vector<int> curveKinds; // property index, -1 for one the clip does not know
		std::vector<Ref<Transform>> spriteTargets;
	};
	Binding Bind(Transform& root) const;

	/// Applies every track at `time` seconds into the clip to the objects of a binding made by
	/// Bind on this clip.
	void Sample(const Binding& binding, float time) const;

	/// Reads {"name", "length", "loop", "events": [{"time", "function", "float", "int",
	/// "string"}], "curves": [{"path", "property", "curve"}], "sprites": [{"path", "keys":
	/// [{"time", "sprite"}]}]}; null with the reason in `error`.
	static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string* error);
};

} // namespace Engine
