#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine
{

/// A simple particle effect: particles born at a rate and in bursts over `duration` seconds of
/// game time (repeating when `looping`), flying out in a cone around the object's up axis,
/// growing or shrinking and fading from `startColor` to `endColor`. Drawn as the sprite, or as
/// discs without one. The random stream is seeded, so a run repeats.
class ParticleEmitter : public Renderer
{
public:
	struct Range
	{
		float min = 1.0f;
		float max = 1.0f;
	};
	struct Burst
	{
		float time = 0.0f;
		int count = 10;
	};

	float duration = 1.0f;
	bool looping = true;
	bool playOnAwake = true;
	Range lifetime{0.5f, 1.0f};
	Range speed{1.0f, 2.0f};
	Range size{0.1f, 0.2f};
	/// Size at the end of a particle's life as a fraction of its start size.
	float endSize = 1.0f;
	Color startColor = Color::White();
	Color endColor = Color::White().WithAlpha(0.0f);
	float ratePerSecond = 10.0f;
	std::vector<Burst> bursts;
	/// Particles are born within this radius of the object.
	float radius = 0.0f;
	/// Width of the emission cone in degrees around the object's +y axis (360 = all around).
	float spreadDegrees = 360.0f;
	Vector2 gravity{0.0f, 0.0f};
	int maxParticles = 200;
	/// Particles stay where they were born when the object moves (true) or move with it.
	bool worldSpace = true;
	std::shared_ptr<const Sprite> sprite;
	uint32_t seed = 1;

	void Play(bool withChildren = true);
	/// Stops making particles; the living ones play out unless `clear`.
	void Stop(bool withChildren = true, bool clear = false);
	void Clear(bool withChildren = true);
	void Emit(int count);
	bool IsPlaying() const { return m_playing; }
	/// Playing or with particles still alive.
	bool IsAlive() const { return m_playing || !m_particles.empty(); }
	int ParticleCount() const { return static_cast<int>(m_particles.size()); }

	void Draw(RenderContext& context) override;

protected:
	void Awake() override;
	void Update() override;
	bool WantsUpdates() const override { return true; }

private:
	struct Particle
	{
		Vector3 position;
		Vector2 velocity;
		float age = 0.0f;
		float lifetime = 1.0f;
		float size = 0.1f;
	};
	template <typename Action> void ForEachInChildren(bool withChildren, Action action);
	float Random(Range range);
	void Step(float dt);

	std::vector<Particle> m_particles;
	std::minstd_rand m_random;
	float m_time = 0.0f;
	float m_rateCarry = 0.0f;
	bool m_playing = false;
};

} // namespace Engine
