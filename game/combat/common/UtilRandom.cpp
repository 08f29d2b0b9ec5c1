/*
 * Builds weighted picks, directions and a time-based seed out of single uniform draws; the
 * weighted pick draws through the replaceable method, the directions and the seed through the
 * engine's generator.
 */
#include "game/combat/common/UtilRandom.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "Korvo/Save/SerializeDateTime.h"

int UtilRandom::Range(const std::vector<float>& weights)
{
	float total = 0.0f;
	for (float weight : weights)
		total += weight;
	float r = total * method();
	// Weights {1, 3} with a draw of 0.5 give r = 2: index 0 fails (1 > 2), r drops to 1, and index
	// 1 wins (3 > 1). An empty list gives -1.
	for (size_t i = 0; i < weights.size(); ++i)
	{
		if (weights[i] > r)
			return static_cast<int>(i);
		r -= weights[i];
	}
	return static_cast<int>(weights.size()) - 1;
}

Engine::Vector2 UtilRandom::onUnitCircle()
{
	const float a = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
	return {std::sin(a), std::cos(a)};
}

Engine::Vector2 UtilRandom::InsideUnitCircle()
{
	// Points in the square's corners are thrown away, which keeps the spread even; about 79% of
	// tries pass.
	while (true)
	{
		const Engine::Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
		if (point.SqrMagnitude() <= 1.0f)
			return point;
	}
}

Engine::Vector2 UtilRandom::GetOnUnitCircle(float minRadius, float maxRadius)
{
	const Engine::Vector2 point = InsideUnitCircle();
	const float length = point.Magnitude();
	const Engine::Vector2 direction = length > 0.00001f ? point / length : Engine::Vector2::Zero();
	return direction * Range(minRadius, maxRadius);
}

Engine::Vector2 UtilRandom::GetOnUnitArc(float minDegree, float maxDegree)
{
	const float a = Range(minDegree, maxDegree) * std::numbers::pi_v<float> / 180.0f;
	return {std::sin(a), std::cos(a)};
}

void UtilRandom::Reseed()
{
	const auto now = std::chrono::time_point_cast<Korvo::TimeSpan>(std::chrono::system_clock::now());
	Engine::Random::Shared().Seed(static_cast<uint32_t>(Korvo::SerializeDateTime(now).Ticks));
}
