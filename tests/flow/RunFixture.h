#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Platform.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/skills/IActiveSkill.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UtilPlayer.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIPopupManager.h"

/// A skill that only records that it was made; it fires for every condition while `onCondition`
/// is set, and then calls it.
class RecordedSkill : public IActiveSkill
{
public:
	static inline std::vector<std::pair<std::string, int>> made;
	static inline std::function<void(ActiveCondition)> onCondition;

	explicit RecordedSkill(const Korvo::Table::TableSkillLevelData* row) : m_row(row) {}

	const Korvo::Table::TableSkillLevelData* GetTableSkillLevelData() const override { return m_row; }
	bool IsOk(ActiveCondition condition) override
	{
		m_condition = condition;
		return static_cast<bool>(onCondition);
	}
	void ConditionUpdate(ActiveCondition) override {}
	void Use(UnitActor*) override { onCondition(m_condition); }
	void Release() override {}
	bool FindTarget() override { return false; }
	UnitActor* GetTarget() const override { return nullptr; }
	float Interval() const override { return 1.0f; }

private:
	const Korvo::Table::TableSkillLevelData* m_row;
	ActiveCondition m_condition = ActiveCondition::ConditionLevelUp;
};

/// A run of the "Game" scene on a fresh device with the hero "Unit_1" standing on a floor;
/// skills are recorded rather than played. With `offscreen` it runs on an offscreen phone
/// display of 1080 x 1920 (the popups' layout size), for clicks and screenshots.
class RunTest : public FlowTest
{
protected:
	explicit RunTest(bool offscreen = false) : m_offscreen(offscreen) {}

	void SetUp() override
	{
		FlowTest::SetUp();
		if (m_offscreen)
		{
			ASSERT_TRUE(StartOffscreenPlatform(1080, 1920));
		}
		m_random = UtilRandom::method;
		RecordedSkill::made.clear();
		RecordedSkill::onCondition = nullptr;
		IActiveSkill::instantiate = [](UnitActor*, std::string_view key, int level) -> std::unique_ptr<IActiveSkill>
		{
			const auto* row = Korvo::Table::Table::SkillLevel::GetData(key, level);
			if (!row)
				return nullptr;
			RecordedSkill::made.emplace_back(std::string(key), level);
			return std::make_unique<RecordedSkill>(row);
		};
		Korvo::Table::Table::Init();
		GameScenes::Register();
		StartRun();
	}
	void TearDown() override
	{
		RecordedSkill::onCondition = nullptr;
		IActiveSkill::instantiate = nullptr;
		IRunBridge::Install(nullptr);
		UtilRandom::method = m_random;
		FlowTest::TearDown();
		if (m_offscreen)
			Engine::Platform::Stop();
	}

	/// Loads the game scene, as a game start does: room 1 of the chapter with the hero.
	void StartRun()
	{
		ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();
		hero = GameSystem::Instance()->Player();
		manager = GameManager::Instance();
		ASSERT_NE(hero, nullptr);
		ASSERT_NE(manager, nullptr);
	}

	static float Need(int level) { return UtilPlayer::FindNeedExp(level); }
	static UIPopupManager& Popups() { return *UIPopupManager::Instance(); }
	/// The ability choice on top, or null.
	static UIAbilityChoicePopup* Choice() { return dynamic_cast<UIAbilityChoicePopup*>(Popups().Current()); }

	AbilityData* RecordOf(std::string_view key) const { return manager->GetAbilityData(key); }
	std::vector<AbilityData*> Records(const std::vector<std::string>& keys) const
	{
		std::vector<AbilityData*> records;
		for (const std::string& key : keys)
			records.push_back(RecordOf(key));
		return records;
	}
	/// Opens the choice the way a level-up does, with these abilities as its cards.
	UIAbilityChoicePopup* OpenChoice(const std::vector<std::string>& keys)
	{
		UIAbilityChoicePopup* popup = Popups().OpenPopup<UIAbilityChoicePopup>(Records(keys));
		if (popup)
			popup->Focus();
		return popup;
	}
	/// Puts every ability but these at its last level, so that only these are drawn.
	void OnlyOffer(const std::set<std::string>& keys) const
	{
		for (const auto& [key, row] : *Korvo::Table::Table::Ability::GetDictionary())
			if (!keys.count(key))
				RecordOf(key)->Level = RecordOf(key)->GetMaxLevel();
	}

	/// The value of a parameter of an event; fails the test when the event has none of that name.
	static Engine::AnalyticsValue ParamOf(const Sent& sent, std::string_view name)
	{
		for (const Engine::AnalyticsParameter& parameter : sent.params)
			if (parameter.name == name)
				return parameter.value;
		ADD_FAILURE() << sent.name << " has no " << name;
		return {};
	}
	static const Sent* Last(const Recorder& recorder, std::string_view name)
	{
		for (auto at = recorder.entries.rbegin(); at != recorder.entries.rend(); ++at)
			if (at->name == name)
				return &*at;
		return nullptr;
	}

	HeroActor* hero = nullptr;
	GameManager* manager = nullptr;

private:
	bool m_offscreen;
	RandomMethod m_random;
};
