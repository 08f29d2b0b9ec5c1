#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SkillTestSupport.h"
#include "engine/math/Mathf.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/units/HeroActor.h"

using Cells = std::map<std::string, std::string>;

/// A hero at the origin with the skill under test ("Test_Action", raised by hand at a room
/// arrival unless its row says otherwise) and a slime in reach.
class ActionWorld : public SkillTest
{
public:
	using SkillTest::Projectiles;
	using SkillTest::SkillOf;
	using SkillTest::skills;
	using UnitTest::Buffs;
	using UnitTest::Frames;
	using UnitTest::Seconds;
	using UnitTest::Spawn;

	void Build(const Cells& cells, const std::map<std::string, Cells>& extraRows = {})
	{
		Cells row = cells;
		row.try_emplace("condition", "ConditionRoomArrival");
		row.try_emplace("target", "Enemy");
		row.try_emplace("interval", "100");
		for (const auto& [group, extra] : extraRows)
			AddSkillRow(group, extra);
		AddSkillRow("Test_Action", row);
		hero = Spawn<HeroActor>("Unit_1", Team::Player1);
		// The cases are worked out for a hero of 100 health and 10 damage, whatever the design
		// data's balance gives it.
		hero->stats[StatsType::Health].BaseValue = 100.0f;
		hero->stats[StatsType::Damage].BaseValue = 10.0f;
		hero->SetCurrentHp(100);
		units->SetTagAs("Player", hero);
		slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
		hero->AddActiveSkill("Test_Action", 1);
		skill = SkillOf(hero, "Test_Action");
		ASSERT_NE(skill, nullptr);
	}
	/// Raises the skill's condition on the hero with a unit to pass on.
	bool Fire(UnitActor* target) { return hero->UseActiveSkill(skill->GetTableSkillLevelData()->condition(), target); }
	static float Degrees(Engine::Vector3 direction)
	{
		return std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg;
	}
	/// The flight direction of a shot, in degrees.
	static float Heading(const SkillObjectProj* shot) { return Degrees(shot->GetTransform()->Up()); }
	static Engine::Vector3 At(const Engine::Component* component) { return component->GetTransform()->GetPosition(); }
	static void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, const char* what)
	{
		EXPECT_LT(Engine::Vector3::Distance(actual, expected), 1e-3f) << what;
	}
	/// The effects out now of one name.
	static int Effects(std::string_view name, const Engine::Transform* under = nullptr)
	{
		std::vector<EffectObject*> found;
		(under ? under : GameHierachy::Effect())->GetGameObject()->GetComponentsInChildren(found);
		int count = 0;
		for (const EffectObject* effect : found)
			count += effect->GetGameObject()->GetName() == name;
		return count;
	}

	HeroActor* hero = nullptr;
	UnitActor* slime = nullptr;
	SkillBase* skill = nullptr;
};

const Cells kShot = {
    {"prefabProj", "Proj_Bullet"}, {"moveSpeed", "12"}, {"damageRate", "1"}, {"lifeTime", "2"}, {"rangeRadius", "1"}};

inline Cells With(Cells cells, const Cells& more)
{
	for (const auto& [name, value] : more)
		cells[name] = value;
	return cells;
}
