#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Korvo/DB/BasicFieldType.h"
#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/FieldCodec.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Bitmap.h"

namespace Korvo::Table
{

/// A table cell that names an engine object (a template, a texture, a material, a sound) by its
/// path under the resources folder. The row keeps the path; `Load` finds the object through the
/// resources when it is needed, so a table loads without touching any asset.
template <BasicFieldType Kind> struct ResourceReference
{
	static_assert(Kind == BasicFieldType::GameObject || Kind == BasicFieldType::Texture2D ||
	              Kind == BasicFieldType::Material || Kind == BasicFieldType::AudioClip);

	std::string path;

	bool Empty() const { return path.empty(); }
	/// The file the path names, or nothing (also for an empty path).
	std::optional<std::filesystem::path> File() const
	{
		if (path.empty())
			return std::nullopt;
		if (auto file = Engine::Resources::Find(path))
			return file;
		return Kind == BasicFieldType::Texture2D ? Engine::Resources::Find(path + ".png") : std::nullopt;
	}
	/// The object itself: a template, a bitmap, a material's settings or a sound; null when
	/// there is none at the path.
	auto Load() const
	{
		if constexpr (Kind == BasicFieldType::GameObject)
			return path.empty() ? nullptr : Engine::Templates::Load(path);
		else if constexpr (Kind == BasicFieldType::AudioClip)
			return path.empty() ? nullptr : Engine::AudioClip::Load(path);
		else if constexpr (Kind == BasicFieldType::Texture2D)
		{
			const std::optional<std::filesystem::path> file = File();
			return file ? Engine::Bitmap::LoadPng(*file) : nullptr;
		}
		else
			return path.empty() ? std::nullopt : Engine::Resources::LoadJson(path);
	}
	bool operator==(const ResourceReference&) const = default;
};

using GameObjectReference = ResourceReference<BasicFieldType::GameObject>;
using Texture2DReference = ResourceReference<BasicFieldType::Texture2D>;
using MaterialReference = ResourceReference<BasicFieldType::Material>;
using AudioClipReference = ResourceReference<BasicFieldType::AudioClip>;

/// The cell is the path as it stands; in the asset it is the path text.
template <BasicFieldType Kind> struct FieldCodec<ResourceReference<Kind>>
{
	static FieldInfo Info() { return Detail::InfoOf(Kind); }
	static bool Parse(std::string_view cell, ResourceReference<Kind>& value)
	{
		return DBHelper::GetString(cell, value.path);
	}
	static nlohmann::ordered_json ToJson(const ResourceReference<Kind>& value) { return value.path; }
	template <class Json> static bool FromJson(const Json& json, ResourceReference<Kind>& value)
	{
		if (!json.is_string())
			return false;
		value.path = json.template get<std::string>();
		return true;
	}
};

} // namespace Korvo::Table
