/*
 * Slows units of the other teams while they are inside the dome and hurts them on a timer.
 * FixedUpdate queries the unit grid and lets m_units add the slow on entry and take it back on
 * exit; Update watches the clock, and Tick damages whoever m_units holds. The slow carries
 * m_modName, by which the exit handler, Init and OnDisable remove it.
 */
#include "game/combat/skills/SkillObjectDome.h"

#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitGrid.h"
#include "game/combat/units/UtilDamage.h"
#include "game/combat/units/UtilUnit.h"

void SkillObjectDome::Awake()
{
	m_collider = GetComponent<Engine::Collider2D>();
	if (m_collider)
		m_collider->SetEnabled(false);
	m_modName = std::string(k_ModName) + "_" + std::to_string(GetInstanceID());
}

void SkillObjectDome::Init(UnitActor* owner, float duration, float eff, int damage)
{
	Owner = owner;
	// Slows from an earlier set-up come off first, as m_mods is about to be rebuilt with another
	// strength.
	m_units.Clear([this](UnitActor* unit) { unit->RemoveStatsModifier(m_modName); });
	m_mods.Clear();
	m_mods.Add(StatsType::MoveSpeed, StatModifier(eff, StatModType::Div, m_modName));
	m_damage = damage;
	// The clock starts at set-up, so the first tick is due one interval later.
	m_startTime = Engine::Time::GameTime();
	StartEndRoutine(duration);
}

void SkillObjectDome::FixedUpdate()
{
	const UnitActor* owner = Owner.Get();
	if (!owner || !m_collider)
		return;
	const Engine::ColliderShape2D shape = m_collider->GetWorldShape();
	// Any shape but a circle counts as a circle of half its width: a box 4 wide and 2 high gives
	// radius 2.
	const float radius = shape.kind == Engine::ColliderShape2D::Kind::Circle ? shape.radius : shape.BoundsHalfSize().x;
	UnitGrid::Query(shape.center, shape.center, radius, UnitGrid::OtherTeams(owner->GetTeam()), m_inside);
	m_units.Update(
	    m_inside,
	    [this](UnitActor* unit)
	    {
		    unit->AddStatsModifier(m_mods);
		    return true;
	    },
	    [this](UnitActor* unit) { unit->RemoveStatsModifier(m_modName); });
}

void SkillObjectDome::Update()
{
	// The clock is not restarted while the dome is empty, so a unit entering after a long quiet
	// spell is hurt at the next update.
	if (m_units.Touching().empty() || !Korvo::Util::IsPassTime(m_startTime, GameConfig::SprayTicks()))
		return;
	m_startTime = Engine::Time::GameTime();
	Tick();
}

void SkillObjectDome::Tick()
{
	// A copy: a blow may kill, and whatever a death sets off must not change the list walked.
	const std::vector<UnitRef> inside = m_units.Touching();
	UnitActor* owner = Owner.Get();
	for (const UnitRef& ref : inside)
	{
		UnitActor* unit = ref.Get();
		if (!UtilUnit::IsValid(unit))
			continue;
		const bool critical = owner && UtilRandom::Exam(owner->stats[StatsType::CriticalProb]);
		int damage = TickDamage(*unit);
		if (critical)
			damage = UtilDamage::Critical(*owner, damage);
		unit->TakeDamage(owner, damage, critical, false, false);
	}
}

int SkillObjectDome::TickDamage(const UnitActor& unit) const
{
	const UnitActor* owner = Owner.Get();
	if (!owner)
		return m_damage;
	const float distance = Engine::Vector3::Distance(GetTransform()->GetPosition(), unit.GetPosition());
	return UtilDamage::FarBonus(*owner, m_damage, distance);
}

void SkillObjectDome::OnDisable()
{
	// Once disabled, the dome sees no more exits, so remaining slows must come off here or they
	// would stay.
	m_units.Clear([this](UnitActor* unit) { unit->RemoveStatsModifier(m_modName); });
}

void SkillObjectDome::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<SkillObjectDome, SkillObject>();
}
