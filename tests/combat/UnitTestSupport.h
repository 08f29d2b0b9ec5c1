#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/navigation/NavMesh.h"
#include "game/combat/buffs/IBuffStatus.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/items/DropItem.h"
#include "game/combat/items/ItemManager.h"
#include "game/combat/scene/CombatRegistry.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/skills/IActiveSkill.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitTemplates.h"

/// Everything the fight told the run, and a shared log of events in the order they happened.
class RecordingBridge : public IRunBridge
{
public:
	explicit RecordingBridge(std::vector<std::string>& log) : m_log(log) {}

	void AddAccDamage(int damage) override { accDamage += damage; }
	void AddTakenDamage(int damage) override { takenDamage += damage; }
	void AddKillCount(Team team) override
	{
		kills.push_back(team);
		m_log.push_back("kill " + std::to_string(static_cast<int>(team)));
	}
	void ReportEnemyKilled() override { m_log.push_back("funnel"); }
	void LevelUpAbility(std::string_view abilityKey, UnitActor*) override { abilities.emplace_back(abilityKey); }
	const Korvo::Table::TableRoomData* CurrentRoom() const override { return room; }
	void SpawnDamageText(UnitActor*, int damage, Engine::Vector3, DamageBit bits) override
	{
		damageTexts.push_back({damage, bits});
	}
	void SpawnHealText(UnitActor*, int heal) override { healTexts.push_back(heal); }
	void SpawnInvincibleText(Engine::Vector3) override { ++invincibleTexts; }
	void AddExp(float gained) override
	{
		exp += gained;
		m_log.push_back("exp " + std::to_string(gained));
	}

	struct DamageText
	{
		int damage;
		DamageBit bits;
	};
	int accDamage = 0;
	int takenDamage = 0;
	std::vector<Team> kills;
	std::vector<std::string> abilities;
	std::vector<DamageText> damageTexts;
	std::vector<int> healTexts;
	int invincibleTexts = 0;
	float exp = 0.0f;
	const Korvo::Table::TableRoomData* room = nullptr;

private:
	std::vector<std::string>& m_log;
};

/// How a test skill behaves; its SkillLevel row only names it (and says whether it attacks).
struct TestSkillSpec
{
	ActiveCondition condition = ActiveCondition::ConditionAttackAnim;
	float interval = 1.0f;
	/// Whether the skill is ready; always when empty.
	std::function<bool()> ready;
	/// Told of every use, with the owner and the target.
	std::function<void(UnitActor* owner, UnitActor* target)> onUse;
	/// Seconds of the cooldown run so far; 0 when empty.
	std::function<float()> current;
};

/// A skill that fires whenever its condition is raised (and, for an attack, a target is in range).
class TestSkill : public IActiveSkill
{
public:
	TestSkill(UnitActor* owner, const Korvo::Table::TableSkillLevelData* row, TestSkillSpec spec,
	          std::vector<std::string>& log)
	    : m_owner(owner), m_row(row), m_spec(std::move(spec)), m_log(log)
	{
	}

	const Korvo::Table::TableSkillLevelData* GetTableSkillLevelData() const override { return m_row; }
	bool IsOk(ActiveCondition condition) override
	{
		if (m_owner->isIncapacitate || condition != m_spec.condition || (m_spec.ready && !m_spec.ready()))
			return false;
		return !m_row->isAttack() || FindTarget();
	}
	void ConditionUpdate(ActiveCondition) override {}
	void Use(UnitActor* target) override
	{
		m_log.push_back("skill " + m_row->group() + " " + std::to_string(static_cast<int>(m_spec.condition)));
		if (m_spec.onUse)
			m_spec.onUse(m_owner, target);
	}
	void Release() override { m_log.push_back("release " + m_row->group()); }
	bool FindTarget() override
	{
		m_target = m_owner->GetNearEnemy();
		return m_target && Engine::Vector3::Distance(m_owner->GetPosition(), m_target->GetPosition()) <=
		                       m_owner->stats.AttackRange();
	}
	UnitActor* GetTarget() const override { return m_target.Get(); }
	float Interval() const override { return m_spec.interval; }
	float Current() const override { return m_spec.current ? m_spec.current() : 0.0f; }

private:
	UnitActor* m_owner;
	const Korvo::Table::TableSkillLevelData* m_row;
	TestSkillSpec m_spec;
	std::vector<std::string>& m_log;
	UnitRef m_target;
};

/// Damage-over-time buffs held by hand, and the buffs a unit was given and lost.
class TestBuffs : public IBuffStatus
{
public:
	void OnUpdate() override { ++updates; }
	void RemoveAll() override { ticks.clear(); }
	void AddBuff(UnitActor*, std::string_view key, float time, float value) override
	{
		added.push_back({std::string(key), time, value});
	}
	void RemoveBuff(std::string_view key) override
	{
		removed.emplace_back(key);
		ticks.erase(std::string(key));
	}
	bool HasBuff(std::string_view key) const override { return ticks.contains(std::string(key)); }
	std::uint64_t BuffLife(std::string_view key) const override { return HasBuff(key) ? 1 : 0; }
	DamageTick* FindDamageTick(std::string_view key) override
	{
		const auto found = ticks.find(std::string(key));
		return found == ticks.end() ? nullptr : &found->second;
	}

	struct Added
	{
		std::string key;
		float time;
		float value;
	};
	int updates = 0;
	std::map<std::string, DamageTick> ticks;
	std::vector<Added> added;
	std::vector<std::string> removed;
};

/// A runtime with the combat types and unit templates, a registry, a recording bridge, test skills
/// and test buffs; every unit is built from its real template and set up from its real rows.
class UnitTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Engine::Runtime::Instance().Reset();
		Korvo::Table::Table::Init();
		CombatRegistry::Register();
		auto bridge = std::make_unique<RecordingBridge>(log);
		run = bridge.get();
		IRunBridge::Install(std::move(bridge));
		IActiveSkill::instantiate = [this](UnitActor* owner, std::string_view key, int level)
		{ return MakeSkill(owner, key, level); };
		IBuffStatus::create = [](UnitActor*) { return std::make_unique<TestBuffs>(); };
		units = Engine::GameObject::Create("UnitManager")->AddComponent<UnitManager>();
	}
	void TearDown() override
	{
		IActiveSkill::instantiate = nullptr;
		IBuffStatus::create = nullptr;
		IRunBridge::Install(nullptr);
		Engine::Application::Instance().Shutdown();
	}

	static void Frames(int count)
	{
		for (int i = 0; i < count; ++i)
			Engine::Application::Instance().RunFrame(Engine::Application::kHeadlessFrameTime);
	}
	static void Seconds(double seconds)
	{
		Frames(static_cast<int>(seconds / Engine::Application::kHeadlessFrameTime + 0.5));
	}

	/// A 40 by 40 floor centred on the origin.
	static void Floor()
	{
		Engine::NavMeshBuildSources sources;
		sources.AddRectangle({-20, -20, 40, 40});
		ASSERT_TRUE(Engine::NavMesh::Build(sources));
	}

	/// A unit of a Unit row, from its template, set up and placed.
	template <typename T = UnitActor> T* Spawn(std::string_view key, Team team, Engine::Vector3 at = {}, int level = 1)
	{
		const auto* row = Korvo::Table::Table::Unit::GetData(key);
		EXPECT_NE(row, nullptr) << key;
		Engine::GameObject* object = Engine::Templates::Instantiate(UnitTemplates::kFolder + row->prefab());
		T* unit = object ? dynamic_cast<T*>(object->GetComponent<UnitActor>()) : nullptr;
		EXPECT_NE(unit, nullptr) << key;
		if (!unit)
			return nullptr;
		unit->Init(key, level, team);
		unit->SetPosition(at);
		return unit;
	}

	/// The skill a unit gets for a key; a key without a spec fires on its row's condition.
	std::unique_ptr<IActiveSkill> MakeSkill(UnitActor* owner, std::string_view key, int level)
	{
		const auto* row = Korvo::Table::Table::SkillLevel::GetData(key, level);
		if (!row)
			return nullptr;
		const auto spec = specs.find(std::string(key));
		return std::make_unique<TestSkill>(owner, row,
		                                   spec == specs.end() ? TestSkillSpec{row->condition()} : spec->second, log);
	}

	/// The game's five pools, the drop-item root and the item list, as the game
	/// scene has them: monsters drop their loot from here on.
	void WithLoot()
	{
		auto* resources = Engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
		resources->unitPool = "Prefab/Pool/UnitPool";
		resources->bulletPool = "Prefab/Pool/BulletPool";
		resources->ability = "Prefab/Pool/AbilityPool";
		resources->uiPool = "Prefab/Pool/UIPool";
		resources->effectPool = "Prefab/Pool/EffectPool";
		auto* roots = Engine::GameObject::Create("GameHierachy")->AddComponent<GameHierachy>();
		roots->dropItem = Engine::GameObject::Create("DropItem")->GetTransform();
		items = Engine::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
		Engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>()->Initialize();
	}
	/// The keys of the items lying in the room, in spawn order.
	std::vector<std::string> Loot() const
	{
		std::vector<std::string> keys;
		for (const auto& item : items->GetItems())
			keys.push_back(item->TableItemData() ? item->TableItemData()->Key() : "?");
		return keys;
	}

	static TestBuffs& Buffs(UnitActor* unit) { return *static_cast<TestBuffs*>(unit->buffStatus.get()); }
	/// How many log lines begin with `prefix`.
	int Logged(std::string_view prefix) const
	{
		int count = 0;
		for (const std::string& line : log)
			count += line.rfind(prefix, 0) == 0 ? 1 : 0;
		return count;
	}

	std::vector<std::string> log;
	RecordingBridge* run = nullptr;
	UnitManager* units = nullptr;
	/// Made by WithLoot.
	ItemManager* items = nullptr;
	/// How the test skills of a skill key ("Skill_901") behave.
	std::map<std::string, TestSkillSpec> specs;
};
