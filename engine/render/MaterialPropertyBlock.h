#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace Engine
{

/// Named values a renderer draws with, set per renderer. The engine's sprite drawing reads
/// "_Alpha" (opacity, 1), "_HitEffectBlend" (0..1 towards the flash colour, 0) and
/// "_HitEffectColor" (the flash colour, white); other names are kept for the owner's own use.
class MaterialPropertyBlock
{
public:
	static constexpr const char* kAlpha = "_Alpha";
	static constexpr const char* kHitEffectBlend = "_HitEffectBlend";
	static constexpr const char* kHitEffectColor = "_HitEffectColor";

	void SetFloat(std::string_view name, float value) { Set(m_floats, name, value); }
	float GetFloat(std::string_view name, float fallback = 0.0f) const { return Get(m_floats, name, fallback); }
	bool HasFloat(std::string_view name) const { return Find(m_floats, name) != nullptr; }
	void SetColor(std::string_view name, Color value) { Set(m_colors, name, value); }
	Color GetColor(std::string_view name, Color fallback = Color::White()) const
	{
		return Get(m_colors, name, fallback);
	}
	void Clear()
	{
		m_floats.clear();
		m_colors.clear();
	}
	bool IsEmpty() const { return m_floats.empty() && m_colors.empty(); }

private:
	/// A handful of names at most: a short list read in turn beats a tree of strings, and flashes
	/// set theirs on every hit and every frame.
	template <typename Value> using Values = std::vector<std::pair<std::string, Value>>;

	/// The value stored under the name, as const as the list, or null.
	template <typename List> static auto Find(List& values, std::string_view name) -> decltype(&values.front().second)
	{
		for (auto& [key, value] : values)
			if (key == name)
				return &value;
		return nullptr;
	}
	template <typename Value> static Value Get(const Values<Value>& values, std::string_view name, Value fallback)
	{
		const Value* found = Find(values, name);
		return found ? *found : fallback;
	}
	template <typename Value> static void Set(Values<Value>& values, std::string_view name, Value value)
	{
		if (Value* found = Find(values, name))
			*found = value;
		else
			values.emplace_back(std::string(name), value);
	}

	Values<float> m_floats;
	Values<Color> m_colors;
};

} // namespace Engine
