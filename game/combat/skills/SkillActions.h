#pragma once

/// Makes the skill classes known under the names SkillLevel rows give in className, registers
/// the components of projectiles and skill objects, and installs the factory units get their
/// skills from (unless another is installed already).
class SkillActions
{
public:
	/// Run at start-up (CombatRegistry); running it again changes nothing.
	static void Register();
};
