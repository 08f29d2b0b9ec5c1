/*
 * Sets up the boss and its health bar, draws its attack skills and runs the meteor rain.
 * Cast_Meteor takes its points from GetPos and starts a separate SpawnMeteor routine for each.
 * That routine shows a marker, counts the warning down frame by frame while the boss stays valid,
 * then has StrikeMeteor create the projectile from the Meteor skill's row.
 */
#include "game/combat/units/BossActor.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/navigation/NavMesh.h"
#include "game/combat/common/AreaMasks.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/PooledRef.h"
#include "game/combat/scene/UIManager.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillPrefabs.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UtilDamage.h"
#include "game/combat/units/UtilUnit.h"

void BossActor::Init(std::string_view key, int level, Team team)
{
	MonsterActor::Init(key, level, team);
	if (UIManager* ui = UIManager::Instance())
	{
		// Listed once however often the object is set up.
		ui->RemoveHealthBar(this);
		ui->AddHealthBar(this);
	}
	// One handler for the life of the object, however often the pool hands it out again.
	onDead.Remove(m_healthBarHandler);
	const Engine::Ref<BossActor> self(this);
	m_healthBarHandler = onDead.Add(
	    [self](UnitActor*)
	    {
		    if (UIManager* ui = UIManager::Instance())
			    ui->RemoveHealthBar(self.Get());
	    });
}

std::shared_ptr<IActiveSkill> BossActor::NextAttackSkill() const
{
	const SkillList& skills = GetActiveSkills();
	if (skills.empty())
		return nullptr;
	// Relies on the integer Range leaving out its upper bound: with three skills it draws 0, 1 or
	// 2.
	return skills[static_cast<size_t>(UtilRandom::Range(0, static_cast<int>(skills.size())))];
}

IActiveSkill* BossActor::SkillAt(size_t index) const
{
	const SkillList& skills = GetActiveSkills();
	return index < skills.size() ? skills[index].get() : nullptr;
}

Engine::Routine BossActor::Cast_Meteor()
{
	for (const Engine::Vector3& point : GetPos(meteorCount))
		StartCoroutine(SpawnMeteor(point));
	// Waits for its own delay, not for the meteors: with the default 1 s and a warning of 2 s, it
	// ends about a second before they strike.
	co_await Engine::WaitSeconds(meteorEndDelay);
}

std::vector<Engine::Vector3> BossActor::GetPos(int count) const
{
	std::vector<Engine::Vector3> points;
	const UnitActor* target = LockOnTarget.Get();
	if (!target)
		return points;
	const Engine::Vector3 around = target->GetPosition();
	// The limit on tries keeps the loop finite where little ground is walkable: for a count of 10
	// it gives up after 200, and the caller gets fewer points or none.
	for (int attempt = 0; attempt < count * 20 && static_cast<int>(points.size()) < count; ++attempt)
	{
		const float x = UtilRandom::Range(min, max);
		const float y = UtilRandom::Range(min, max);
		Engine::NavMeshHit hit;
		if (Engine::NavMesh::SamplePosition(around + Engine::Vector3{x, y, 0.0f}, hit, maxDistance,
		                                    AreaMasks::Walkable()))
			points.push_back(hit.position);
	}
	return points;
}

Engine::Routine BossActor::SpawnMeteor(Engine::Vector3 position)
{
	const PooledRef<RangeCircle> marker = ShowMeteorMarker(position);
	for (float left = kMeteorWarning; left > 0.0f; left -= Engine::Time::DeltaTime())
	{
		if (!UtilUnit::IsValid(this))
		{
			// The marker may have gone back to its pool already, in which case the reference gives
			// null.
			if (RangeCircle* shown = marker.Get())
				shown->Release();
			co_return;
		}
		co_await Engine::WaitEndOfFrame();
	}
	StrikeMeteor(position);
}

PooledRef<RangeCircle> BossActor::ShowMeteorMarker(Engine::Vector3 position) const
{
	// The boss's name goes along as a label for the spawn; a failed spawn gives an empty
	// reference, and the meteor still strikes after the same wait, unannounced.
	RangeCircle* marker = RangeCircle::Spawn(SkillPrefabs::RANGE_CIRCLE, GameHierachy::Effect(),
	                                         "boss '" + GetGameObject()->GetName() + "'");
	if (!marker)
		return {};
	// Red whoever casts it: it warns whoever stands in it.
	marker->Init(Team::Player2, RangeType::Circle, 360.0f, kMeteorRadius, 0.0f, kMeteorWarning);
	marker->GetTransform()->SetPosition(position);
	return PooledRef<RangeCircle>(marker, PoolManager::Effect());
}

void BossActor::StrikeMeteor(Engine::Vector3 position)
{
	const IActiveSkill* meteor = Meteor();
	// A boss with fewer than three skills has no Meteor, so its markers run their course and no
	// projectile follows.
	const auto* row = meteor ? meteor->GetTableSkillLevelData() : nullptr;
	if (!row)
		return;
	// Damage is read at the strike, not at the cast, so a change during the warning counts: 40
	// with a factor of 1.5 deals 60.
	const int damage = UtilDamage::ToInt(stats.Damage() * meteorDamageMul);
	UtilProj::Create(this, UtilProj::GetParam(*row, damage, meteorScale, UtilUnit::GetEnemy(GetTeam()), position));
}
