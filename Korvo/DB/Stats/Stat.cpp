/*
 * Computes a stat from a base value and a list of modifiers, applied in ascending order and
 * rounded to 4 decimals. Changes to the list only mark the result dirty; the next Value call
 * recomputes and caches it, and the conversions to text and int read through Value.
 */
#include "Korvo/DB/Stats/Stat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
/// Rounds to 4 decimals in double precision, ties to the even digit.
float RoundTo4(float value)
{
	const double scaled = static_cast<double>(value) * 10000.0;
	return static_cast<float>(std::nearbyint(scaled) / 10000.0);
}
} // namespace

Stat::Stat(float baseValue) : BaseValue(baseValue)
{
}

float Stat::Value() const
{
	// BaseValue is compared as well, so a base that was changed without marking the stat dirty is
	// noticed.
	if (m_isDirty || BaseValue != m_lastBaseValue)
	{
		m_lastBaseValue = BaseValue;
		m_value = Recompute();
		m_isDirty = false;
	}
	return m_value;
}

void Stat::Add(const StatModifier& mod)
{
	m_statModifiers.push_back(mod);
	m_isDirty = true;
}

bool Stat::Remove(const StatModifier& mod)
{
	// Only the first equal modifier goes; a duplicate stays.
	const auto at = std::find(m_statModifiers.begin(), m_statModifiers.end(), mod);
	if (at == m_statModifiers.end())
		return false;
	m_statModifiers.erase(at);
	m_isDirty = true;
	return true;
}

void Stat::RemoveAll()
{
	m_statModifiers.clear();
	m_isDirty = true;
}

bool Stat::RemoveAll(std::string_view source)
{
	// Modifiers without a source are kept.
	const auto removed = std::erase_if(m_statModifiers, [source](const StatModifier& mod)
	                                   { return mod.source && *mod.source == source; });
	if (removed == 0)
		return false;
	m_isDirty = true;
	return true;
}

float Stat::Recompute() const
{
	// Insertion sort: stable, so modifiers of equal order keep the order they were added in and the result never
	// depends on the sort; and without allocation, on a list that is short and nearly sorted after the last read.
	for (size_t i = 1; i < m_statModifiers.size(); ++i)
		for (size_t j = i; j > 0 && m_statModifiers[j - 1].order > m_statModifiers[j].order; --j)
			std::swap(m_statModifiers[j - 1], m_statModifiers[j]);
	float value = BaseValue;
	float perAddSum = 0.0f;
	for (size_t i = 0; i < m_statModifiers.size(); ++i)
	{
		const StatModifier& mod = m_statModifiers[i];
		switch (mod.type)
		{
		case StatModType::Add:
			value += mod.value;
			break;
		case StatModType::Sub:
			value -= mod.value;
			break;
		case StatModType::PerAdd:
			perAddSum += mod.value;
			// A run of neighbouring PerAdd entries is summed before it multiplies: base 100 with
			// 0.1 and 0.2 gives 100 * 1.3 = 130, not 132.
			if (i + 1 >= m_statModifiers.size() || m_statModifiers[i + 1].type != StatModType::PerAdd)
			{
				value *= 1.0f + perAddSum;
				perAddSum = 0.0f;
			}
			break;
		case StatModType::Mul:
			value *= 1.0f + mod.value;
			break;
		case StatModType::Div:
			// A Div of 0.25 scales by 0.75; it does not divide by the value.
			value *= 1.0f - mod.value;
			break;
		}
	}
	return RoundTo4(value);
}

std::string Stat::ToString() const
{
	char text[32];
	const auto result = std::to_chars(text, text + sizeof(text), Value());
	return std::string(text, result.ptr);
}

Stat::operator int() const
{
	const float value = Value();
	// A NaN would slip past both bounds tests below, and casting it to int is undefined.
	if (std::isnan(value))
		return 0;
	// As a float the int maximum rounds up to 2147483648, so >= is needed to catch that value
	// before the cast.
	if (value >= static_cast<float>(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	if (value <= static_cast<float>(std::numeric_limits<int>::min()))
		return std::numeric_limits<int>::min();
	return static_cast<int>(value);
}
