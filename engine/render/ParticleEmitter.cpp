/*
 * Simulates particles and turns them into draw-list geometry. An update runs Step, which ages and
 * moves the living particles, drops the expired ones and then, while playing, calls Emit for due
 * bursts and for the steady rate; Draw only reads the result. Play, Stop and Clear change the
 * playing flag or the particle list, on this emitter alone or on those found through its children.
 * Two values link one step to the next: m_time, the position in the current cycle, and
 * m_rateCarry, the fraction of a particle still owed.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteMesh.h"

namespace Engine
{

namespace
{
constexpr float kPi = 3.14159265358979f;
constexpr int kDiscSegments = 12;
} // namespace

void ParticleEmitter::Awake()
{
	m_random.seed(seed);
	if (playOnAwake)
		m_playing = true;
}

template <typename Action> void ParticleEmitter::ForEachInChildren(bool withChildren, Action action)
{
	if (!withChildren)
		return action(*this);
	std::vector<ParticleEmitter*> emitters;
	GetGameObject()->GetComponentsInChildren(emitters, true);
	for (ParticleEmitter* emitter : emitters)
		action(*emitter);
}

void ParticleEmitter::Play(bool withChildren)
{
	ForEachInChildren(withChildren,
	                  [](ParticleEmitter& emitter)
	                  {
		                  // The clock and the carry restart only from a stopped state, so calling
		                  // Play on a running emitter does not replay its bursts.
		                  if (!emitter.m_playing)
		                  {
			                  emitter.m_time = 0.0f;
			                  emitter.m_rateCarry = 0.0f;
		                  }
		                  emitter.m_playing = true;
	                  });
}

void ParticleEmitter::Stop(bool withChildren, bool clear)
{
	ForEachInChildren(withChildren,
	                  [clear](ParticleEmitter& emitter)
	                  {
		                  emitter.m_playing = false;
		                  if (clear)
			                  emitter.m_particles.clear();
	                  });
}

void ParticleEmitter::Clear(bool withChildren)
{
	ForEachInChildren(withChildren, [](ParticleEmitter& emitter) { emitter.m_particles.clear(); });
}

float ParticleEmitter::Random(Range range)
{
	// Subtracting the generator's minimum maps its output onto 0..1, both ends included. A range
	// of 2 to 4 with t = 0.25 gives 2.5.
	const float t = static_cast<float>(m_random() - std::minstd_rand::min()) /
	                static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
	return range.min + (range.max - range.min) * t;
}

void ParticleEmitter::Emit(int count)
{
	const Transform* transform = GetTransform();
	const Vector3 origin = transform->GetPosition();
	// An angle of 0 points along +x, so 90 degrees are added to make an unrotated object emit
	// along +y. With a spread of 60 the angles then run from 60 to 120.
	const float facing = transform->GetEulerAngles().z + 90.0f;
	for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i)
	{
		const float spread = std::clamp(spreadDegrees, 0.0f, 360.0f);
		const float angle = (facing + Random({-spread * 0.5f, spread * 0.5f})) * kPi / 180.0f;
		const Vector2 direction{std::cos(angle), std::sin(angle)};
		// The square root spreads births evenly over the area; a plain random factor would crowd
		// them at the centre. A draw of 0.25 lands at half the radius.
		const float distance = radius * std::sqrt(Random({0.0f, 1.0f}));
		Particle particle;
		particle.position = worldSpace ? origin + Vector3(direction * distance) : Vector3(direction * distance);
		particle.velocity = direction * Random(speed);
		// The floor keeps the division by lifetime in Draw away from zero.
		particle.lifetime = std::max(0.01f, Random(lifetime));
		particle.size = Random(size);
		m_particles.push_back(particle);
	}
}

void ParticleEmitter::Update()
{
	Step(Time::DeltaTime());
}

void ParticleEmitter::Step(float dt)
{
	// This runs even when stopped, so that living particles play out. Particles born later in this
	// step are first moved by the next one.
	for (Particle& particle : m_particles)
	{
		particle.age += dt;
		particle.velocity += gravity * dt;
		particle.position += Vector3(particle.velocity * dt);
	}
	// Expired particles go before anything is emitted, which frees their places under
	// maxParticles.
	std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
	if (!m_playing || dt <= 0.0f)
		return;
	const float before = m_time;
	m_time += dt;
	// The window includes its start and excludes its end, so a burst at 0.5 between steps that
	// meet at 0.5 fires only in the later one.
	for (const Burst& burst : bursts)
		if (burst.time >= before && burst.time < m_time)
			Emit(burst.count);
	// At 10 per second and a dt of 0.016 each step adds 0.16, so the seventh step reaches 1.12,
	// emits one particle and keeps 0.12.
	m_rateCarry += ratePerSecond * dt;
	const int born = static_cast<int>(m_rateCarry);
	m_rateCarry -= static_cast<float>(born);
	Emit(born);
	if (m_time >= duration)
	{
		// A duration of zero would make fmod return NaN, so such an emitter stops after one step
		// even when looping.
		if (looping && duration > 0.0f)
			m_time = std::fmod(m_time, duration);
		else
			m_playing = false;
	}
}

void ParticleEmitter::Draw(RenderContext& context)
{
	const Transform* transform = GetTransform();
	const DrawOrder order = Order();
	const Color tint = EffectiveColor();
	for (const Particle& particle : m_particles)
	{
		const float t = particle.age / particle.lifetime;
		// The scale runs from 1 to endSize over the life, and the last factor halves the width:
		// size 0.2 with endSize 0.5 at half life gives a radius of 0.075.
		const float radiusNow = particle.size * (1.0f + (endSize - 1.0f) * t) * 0.5f;
		Color colour = Color::Lerp(startColor, endColor, t);
		colour = {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a};
		const Vector3 center = worldSpace ? particle.position : transform->TransformPoint(particle.position);
		// Offsets are added around the centre in world space, so the object's rotation and scale
		// do not turn or resize the particle itself.
		const SpriteMesh::ToPixels toPixels = [&](Vector2 p) { return context.ToPixels(Vector3(p) + center); };
		if (sprite)
		{
			SpriteMesh::AddQuad(context.list, sprite, TextureVariant::Normal,
			                    {-radiusNow, -radiusNow, radiusNow * 2.0f, radiusNow * 2.0f}, {0, 0, 1, 1}, false,
			                    false, toPixels, Color32::From(colour), order);
			continue;
		}
		Vector2 points[kDiscSegments];
		for (int i = 0; i < kDiscSegments; ++i)
		{
			const float a = 2.0f * kPi * static_cast<float>(i) / kDiscSegments;
			points[i] = toPixels({std::cos(a) * radiusNow, std::sin(a) * radiusNow});
		}
		context.list.AddConvex(points, Color32::From(colour), order);
	}
}

} // namespace Engine
