#pragma once

#include <map>
#include <string>
#include <string_view>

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
	float GetFloat(std::string_view name, float fallback = 0.0f) const
	{
		const auto found = m_floats.find(name);
		return found == m_floats.end() ? fallback : found->second;
	}
	bool HasFloat(std::string_view name) const { return m_floats.find(name) != m_floats.end(); }
	void SetColor(std::string_view name, Color value) { Set(m_colors, name, value); }
	Color GetColor(std::string_view name, Color fallback = Color::White()) const
	{
		const auto found = m_colors.find(name);
		return found == m_colors.end() ? fallback : found->second;
	}
	void Clear()
	{
		m_floats.clear();
		m_colors.clear();
	}
	bool IsEmpty() const { return m_floats.empty() && m_colors.empty(); }

private:
	/// A name already there is not made into a string again: flashes set theirs every frame.
	template <typename Map, typename Value> static void Set(Map& map, std::string_view name, Value value)
	{
		if (const auto found = map.find(name); found != map.end())
			found->second = value;
		else
			map.emplace(std::string(name), value);
	}

	std::map<std::string, float, std::less<>> m_floats;
	std::map<std::string, Color, std::less<>> m_colors;
};

} // namespace Engine
