/*
 * Resolves JSON field values that name assets (sprites, sound clips, animator controllers, mixer
 * groups) to the loaded objects. The first three take a text or null through ReadAssetName and
 * then ask the store of that asset kind; a mixer group takes a two-key object instead. Null
 * succeeds and yields no asset, while a name that cannot be resolved fails with a message and
 * leaves `out` null. When the reader is only checking, sprites are not looked up and clips are not
 * decoded.
 */
#include "engine/FieldCodec.h"

#include <map>

#include "engine/Resources.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/DefaultSprites.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine
{

namespace
{
/// A non-empty text (the name or path of an asset), or null; false with `error` otherwise.
bool ReadAssetName(const nlohmann::json& value, const char* what, std::string& name, std::string& error)
{
	// Null leaves `name` as it was, so callers pass in an empty string and take a still empty one
	// to mean null. An empty text is refused below, which keeps the two cases apart.
	if (value.is_null())
		return true;
	if (!value.is_string() || value.get<std::string>().empty())
		return Detail::Expected(what, value, error);
	name = value.get<std::string>();
	return true;
}

std::string ClipFile(const std::string& path)
{
	// "Hit" and "Hit.wav" both give "Hit.wav". The match is case-sensitive, so "Hit.WAV" would
	// become "Hit.WAV.wav".
	return path.ends_with(".wav") ? path : path + ".wav";
}

/// Clips once read, so that every clone of a template does not decode the file again.
std::shared_ptr<const AudioClip> CachedClip(const std::string& path)
{
	static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
	static int generation = Resources::Generation();
	// A changed resource generation empties the whole cache, so clips read under the earlier one
	// are not handed out again. Objects that still share an old clip keep it alive.
	if (generation != Resources::Generation())
	{
		clips.clear();
		generation = Resources::Generation();
	}
	// The reference points into the map, so the assignment below fills the cache entry itself. A
	// failed load leaves a null entry, and the next request tries again.
	std::shared_ptr<const AudioClip>& clip = clips[path];
	if (!clip)
		clip = AudioClip::Load(path);
	return clip;
}
} // namespace

bool FieldCodec<std::shared_ptr<const Sprite>>::Read(const nlohmann::json& value, std::shared_ptr<const Sprite>& out,
                                                     FieldReader& reader, std::string& error)
{
	std::string name;
	if (!ReadAssetName(value, "a sprite name or null", name, error))
		return false;
	out = nullptr;
	// A misspelt sprite name therefore passes a check and fails only when the value is really
	// read.
	if (name.empty() || reader.IsChecking())
		return true;
	// Registered atlases come first, so their sprite wins over an engine sprite of the same name.
	out = SpriteAtlas::FindSprite(name);
	if (!out)
		out = DefaultSprites::Find(name);
	if (out)
		return true;
	error = "no sprite '" + name + "' in the registered atlases or the engine's own";
	return false;
}

bool FieldCodec<std::shared_ptr<const AudioClip>>::Read(const nlohmann::json& value,
                                                        std::shared_ptr<const AudioClip>& out, FieldReader& reader,
                                                        std::string& error)
{
	std::string path;
	if (!ReadAssetName(value, "the path of a sound clip or null", path, error))
		return false;
	out = nullptr;
	if (path.empty())
		return true;
	// Runs before the checking test, so even a check reports a path without a file.
	if (!Resources::Find(ClipFile(path)))
	{
		error = "no sound clip '" + ClipFile(path) + "' under " + Resources::Root().string();
		return false;
	}
	if (reader.IsChecking())
		return true;
	out = CachedClip(path);
	if (out)
		return true;
	error = "sound clip '" + path + "' is unreadable";
	return false;
}

bool FieldCodec<std::shared_ptr<const AnimatorController>>::Read(const nlohmann::json& value,
                                                                 std::shared_ptr<const AnimatorController>& out,
                                                                 FieldReader&, std::string& error)
{
	std::string path;
	if (!ReadAssetName(value, "the path of an animator controller or null", path, error))
		return false;
	out = nullptr;
	if (path.empty())
		return true;
	// Controllers are read once and kept, so checking one costs a clone nothing.
	out = AnimatorController::Load(path);
	if (out)
		return true;
	error = "animator controller '" + path + "' is missing or malformed";
	return false;
}

bool FieldCodec<AudioMixerGroup*>::Read(const nlohmann::json& value, AudioMixerGroup*& out, FieldReader&,
                                        std::string& error)
{
	constexpr const char* kWhat = "{\"mixer\": path, \"group\": name} or null";
	out = nullptr;
	if (value.is_null())
		return true;
	// Exactly two keys are accepted, so an extra one is an error. The `contains` tests must
	// precede the indexing, because reading a missing key of a const JSON object is undefined.
	if (!value.is_object() || value.size() != 2 || !value.contains("mixer") || !value.contains("group") ||
	    !value["mixer"].is_string() || !value["group"].is_string())
		return Detail::Expected(kWhat, value, error);
	const std::string path = value["mixer"].get<std::string>();
	const std::string group = value["group"].get<std::string>();
	const std::shared_ptr<AudioMixer> mixer = AudioSystem::Instance().LoadMixer(path);
	if (!mixer)
	{
		error = "mixer '" + path + "' is missing or malformed";
		return false;
	}
	const std::vector<AudioMixerGroup*> groups = mixer->FindMatchingGroups(group);
	// A name matching several groups is refused rather than settled by their order.
	if (groups.size() != 1)
	{
		error = "mixer '" + path + "' has " + (groups.empty() ? "no group" : "several groups") + " '" + group + "'";
		return false;
	}
	out = groups.front();
	return true;
}

} // namespace Engine
