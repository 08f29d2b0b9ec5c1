#pragma once

#include <string_view>
#include <vector>

#include "Korvo/DB/RangeType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/common/Team.h"

/// The range marker of a skill, from the Effect pool: a see-through area on the ground in its
/// team's colour (green for the hero's side, red for the others), over which a stronger layer
/// fills up as the blow charges. With a time it fills over that time ("_Duration" from 0 to 1)
/// and then goes back to the pool by itself; without one it stays full until released.
class RangeCircle : public Engine::Component
{
public:
	/// The marker's sprite; its property block carries the marker's values.
	Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
	/// The layer over it that shows how far the charge has come ("_Duration" as its fill).
	Engine::Ref<Engine::SpriteRenderer> FillRenderer;

	/// A sector of rangeAngle degrees and radius rangeRadius (Circle), or a box scaled
	/// (rangeRadius, rangeAngle) (Rectangle), turned by angle degrees about z.
	void Init(Team team, RangeType rangeType, float rangeAngle, float rangeRadius, float angle, float time);
	/// A box drawn x / 5 by y / 5, turned by angle degrees about z.
	void InitRectangle(Team team, float x, float y, float angle, float time);
	/// Stops the fill and returns the marker to the Effect pool.
	void Release();
	/// A marker of a template ("RangeCircle", "RangeBox") from the Effect pool under `parent`, not
	/// yet set up; null, logged for `owner`, when the pool has none.
	static RangeCircle* Spawn(std::string_view prefab, Engine::Transform* parent, std::string_view owner);

	/// The team whose skill the marker announces, and the radius of ground it covers.
	Team GetTeam() const { return m_team; }
	float GetReach() const { return m_reach; }
	/// The markers on show now, so that a player can step out of what is coming.
	static const std::vector<RangeCircle*>& Shown() { return s_shown; }

	static void RegisterType();
	/// Registers the pooled templates "RangeCircle" and "RangeBox" of the Effect pool.
	static void RegisterTemplates();

	/// Opacity of the area and of the filled part over it.
	static constexpr float kAreaAlpha = 0.22f;
	static constexpr float kFillAlpha = 0.38f;

protected:
	bool WantsUpdates() const override { return false; }
	void OnEnable() override;
	void OnDisable() override;

private:
	void Begin(Team team, float angle);
	void Fill(float time);
	/// Both layers, for what they share (colour, size).
	template <typename Change> void EachLayer(Change change);

	static inline std::vector<RangeCircle*> s_shown;
	Team m_team = Team::Player2;
	float m_reach = 0.0f;
};
