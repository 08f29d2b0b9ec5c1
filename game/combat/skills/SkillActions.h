#pragma once

#include <string_view>
#include <vector>

/// Makes the skill classes known under the names SkillLevel rows give in className, registers
/// the components of projectiles and skill objects, and installs the factory units get their
/// skills from (unless another is installed already).
class SkillActions
{
public:
	/// Run at start-up (CombatRegistry); running it again changes nothing.
	static void Register();
	/// The names of the game's skill action classes, as SkillLevel rows give them.
	static std::vector<std::string_view> ClassNames();
};
