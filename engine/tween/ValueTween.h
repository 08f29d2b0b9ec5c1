#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine
{

/// How tweened values mix and step; one overload set per value kind.
namespace TweenValue
{
inline float Lerp(float a, float b, float t)
{
	return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
	return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
	return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t)
{
	return Color::Lerp(a, b, t);
}
/// Counters round to the nearest whole number, halves away from zero.
inline int Lerp(int a, int b, float t)
{
	return a + static_cast<int>(std::lround(static_cast<double>(b - a) * t));
}

/// `value` moved on by `loops` times the change from `start` to `end` (incremental loops).
template <typename T> T Increment(T value, T start, T end, int loops)
{
	return value + (end - start) * static_cast<float>(loops);
}
inline int Increment(int value, int start, int end, int loops)
{
	return value + (end - start) * loops;
}
inline Color Increment(Color value, Color start, Color end, int loops)
{
	const auto step = [loops](float v, float a, float b) { return v + (b - a) * static_cast<float>(loops); };
	return {step(value.r, start.r, end.r), step(value.g, start.g, end.g), step(value.b, start.b, end.b),
	        step(value.a, start.a, end.a)};
}
inline Color Add(Color a, Color b)
{
	return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <typename T> T Add(T a, T b)
{
	return a + b;
}
} // namespace TweenValue

/// A tween of one value through a setter, from the value read when it starts (or a given one)
/// to an end value. A shape function can replace the straight path (jumps, punches).
template <typename T> class ValueTween final : public TweenCore
{
public:
	/// The value along the path: start, end, eased fraction, linear fraction.
	using Shape = std::function<T(const T&, const T&, float, float)>;

	ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
	    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end), m_givenEnd(end)
	{
		duration = seconds;
	}

	/// Starts from `value` instead of the value read at the start.
	void SetFrom(T value)
	{
		m_from = value;
		m_hasFrom = true;
	}
	/// A kept tween's new path, for its next Restart: from `start` to `end` (absolute).
	void ChangeValues(T start, T end)
	{
		SetFrom(start);
		m_start = start;
		m_end = m_givenEnd = end;
		m_relative = false;
	}
	/// The end is an offset from the start value.
	void SetRelative(bool relative) { m_relative = relative; }
	void SetShape(Shape shape) { m_shape = std::move(shape); }

private:
	void Startup() override
	{
		m_start = m_hasFrom ? m_from : (m_getter ? m_getter() : T{});
		// From the end as given, not the one a first start made: a renewed tween starts again.
		m_end = m_relative ? TweenValue::Add(m_start, m_givenEnd) : m_givenEnd;
	}

	void ApplyAt(float eased, float raw, int loopIndex) override
	{
		T value = m_shape ? m_shape(m_start, m_end, eased, raw) : TweenValue::Lerp(m_start, m_end, eased);
		if (loopType == LoopType::Incremental && loopIndex > 0)
			value = TweenValue::Increment(value, m_start, m_end, loopIndex);
		if (m_setter)
			m_setter(value);
	}

	std::function<T()> m_getter;
	std::function<void(T)> m_setter;
	Shape m_shape;
	T m_start{};
	T m_end{};
	T m_givenEnd{};
	T m_from{};
	bool m_hasFrom = false;
	bool m_relative = false;
};

} // namespace Engine
