#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// How often the process used each part of combat: each skill action class executed, each trigger
/// condition that fired a skill, each buff key given. A whole autoplayed run leaves these counts in
/// the data folder (AutoPlayer), so that what of combat the game reaches can be read from outside.
class CombatUses
{
public:
	enum class Kind
	{
		Action,
		Condition,
		Buff,
	};

	static void Count(Kind kind, std::string_view name);
	static std::int64_t Get(Kind kind, std::string_view name);
	static void Clear();
	/// One line per name used, "<kind>\t<name>\t<count>", by kind ("action", "condition", "buff")
	/// and then name.
	static std::string ToText();
	static std::string_view KindName(Kind kind);

private:
	using Names = std::map<std::string, std::int64_t, std::less<>>;
	static std::map<Kind, Names>& Counts();
};
