#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/DB/Table.h"
#include "Korvo/DB/TableRowCodec.h"
#include "UnitTestSupport.h"
#include "engine/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/combat/common/Layers.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/skills/SkillActions.h"
#include "game/combat/skills/SkillBase.h"
#include "game/combat/skills/SkillObjectProj.h"

/// A skill whose action only records what it was given.
class ProbeSkill : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override
	{
		SkillBase::Execute(target);
		executed.push_back(target);
	}

	std::vector<UnitActor*> executed;
};

/// The bridge of the fight alone, with the experience granted and the projectile factors kept.
class SkillBridge : public RecordingBridge
{
public:
	using RecordingBridge::RecordingBridge;

	bool IsRoomPlaying() const override { return roomPlaying; }
	void GrantExp(float amount) override { exp += amount; }
	float GetProjTimeScale(Team team) const override
	{
		const auto found = timeScales.find(team);
		return found == timeScales.end() ? 1.0f : found->second;
	}
	void SetProjTimeScale(Team team, float scale) override { timeScales[team] = scale; }

	bool roomPlaying = true;
	float exp = 0.0f;
	std::map<Team, float> timeScales;
};

/// The units' fixture with the real skills: the skill classes and their factory, the bullet,
/// ability and effect pools from their templates (the fixture's units come from their templates,
/// not from the unit pool), the scene's roots, and SkillLevel rows made for a test from sheet-style cells.
class SkillTest : public UnitTest
{
protected:
	/// How many effects of the name are out of their pool.
	static int Effects(std::string_view name)
	{
		std::vector<EffectObject*> found;
		GameHierachy::Effect()->GetGameObject()->GetComponentsInChildren(found);
		int count = 0;
		for (const EffectObject* effect : found)
			count += effect->GetGameObject()->GetName() == name;
		return count;
	}

	void SetUp() override
	{
		UnitTest::SetUp();
		auto bridge = std::make_unique<SkillBridge>(log);
		run = bridge.get();
		skills = bridge.get();
		IRunBridge::Install(std::move(bridge));
		IActiveSkill::instantiate = nullptr;
		SkillActions::Register();
		SkillBase::RegisterClass<ProbeSkill>("Test.Probe");
		auto* roots = Engine::GameObject::Create("GameHierachy")->AddComponent<GameHierachy>();
		roots->bullet = Engine::GameObject::Create("Bullet")->GetTransform();
		roots->effect = Engine::GameObject::Create("Effect")->GetTransform();
		auto* resources = Engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
		resources->bulletPool = "Prefab/Pool/BulletPool";
		resources->ability = "Prefab/Pool/AbilityPool";
		resources->effectPool = "Prefab/Pool/EffectPool";
		resources->uiPool = "Prefab/Pool/UIPool";
		resources->unitPool = "Prefab/Pool/UnitPool";
		Engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>()->Initialize();
	}
	void TearDown() override
	{
		UnitTest::TearDown();
		// The rows made for the test go with the tables.
		Korvo::Table::Table::Unload();
	}

	/// A SkillLevel row from sheet cells by column name; the columns not given read as empty (0,
	/// false), and it is a Test.Probe cooldown skill at its owner unless said otherwise. Made
	/// before the units that use it: a new row may move the others in memory.
	static void AddSkillRow(const std::string& key, std::map<std::string, std::string> cells)
	{
		using Row = Korvo::Table::TableSkillLevelData;
		cells.try_emplace("className", "Test.Probe");
		cells.try_emplace("condition", "ConditionCooldown");
		cells.try_emplace("target", "Team");
		cells.try_emplace("rangeType", "Circle");
		cells.try_emplace("spawnPosition", "Self");
		cells.try_emplace("spawnPoint", "Body");
		cells.try_emplace("crowdControl", "0");
		cells.try_emplace("level", "1");
		cells.try_emplace("group", key);
		std::vector<std::string> line{key};
		for (const auto& column : Row::Columns())
		{
			const auto cell = cells.find(column.info.name);
			line.push_back(cell == cells.end() ? std::string() : cell->second);
		}
		Row row;
		Korvo::Table::TableErrors errors;
		Korvo::Table::TableRowCodec<Row>::SetData(row, line, errors);
		ASSERT_EQ(errors.Count(), 0u) << errors.Text();
		nlohmann::ordered_json rows;
		rows[key] = Korvo::Table::TableRowCodec<Row>::ToJson(row);
		Korvo::Table::Table::SkillLevel::FromJson(rows);
		Korvo::Table::Table::SkillLevel::Init();
	}

	/// The skill of a unit's list by its SkillLevel group.
	template <typename T = SkillBase> static T* SkillOf(UnitActor* unit, std::string_view group)
	{
		for (const auto& skill : unit->GetActiveSkills())
			if (skill->GetTableSkillLevelData()->group() == group)
				return dynamic_cast<T*>(skill.get());
		return nullptr;
	}

	/// A wall on the Wall layer: a solid box.
	static void Wall(Engine::Vector2 center, Engine::Vector2 size)
	{
		Engine::GameObject* wall = Engine::GameObject::Create("Wall");
		wall->SetLayer(Layers::Wall());
		wall->GetTransform()->SetPosition(center);
		wall->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
	}

	/// The projectiles out now (of one template when named).
	static std::vector<SkillObjectProj*> Projectiles(std::string_view prefab = {})
	{
		std::vector<SkillObjectProj*> found;
		for (Engine::Transform* shot : GameHierachy::Bullet()->Children())
			if (auto* projectile = shot->GetComponent<SkillObjectProj>();
			    projectile && shot->GetGameObject()->IsActiveSelf() &&
			    (prefab.empty() || shot->GetGameObject()->GetName() == prefab))
				found.push_back(projectile);
		return found;
	}

	SkillBridge* skills = nullptr;
};
