#include "game/flow/ui/UIBossHp.h"

#include <string>

#include "Korvo/Util/Util.h"
#include "game/combat/scene/UIManager.h"
#include "game/combat/units/UnitActor.h"

void UIBossHp::Init(UnitActor* boss)
{
	m_boss = boss;
}

void UIBossHp::Update()
{
	// UIManager lists the bosses below the run's flow; the bar follows its latest.
	if (const UIManager* manager = UIManager::Instance())
		if (UnitActor* listed = manager->HealthBarTarget(); listed != Boss())
			Init(listed);
	UnitActor* boss = Boss();
	if (!boss)
		return;
	if (expGauge)
		expGauge->SetFillAmount(Korvo::Util::DivideByZero(static_cast<float>(boss->CurrentHp()), boss->stats.Health()));
	if (level)
		level->SetText(std::to_string(boss->CurrentHp()));
}
