#include "game/combat/units/BossActor.h"

#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/UIManager.h"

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
	return skills[static_cast<size_t>(UtilRandom::Range(0, static_cast<int>(skills.size())))];
}
