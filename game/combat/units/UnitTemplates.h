#pragma once

/// The unit templates of the Unit pool, built in code under their template paths
/// ("Prefab/Pooled/Unit/Hero_Gunner", "Prefab/Pooled/Unit/Monster_Normal_001", ...): the unit
/// actor of their kind on a navigation agent, a trigger circle on the body, an animator, and the
/// view (shadow, team ring, the body to mirror, the hero's gun, range circle and pickup circle).
class UnitTemplates
{
public:
	static constexpr const char* kFolder = "Prefab/Pooled/Unit/";

	/// Registers the builders; running it again changes nothing.
	static void Register();
};
