/*
 * Finds the owning unit when enabled, then each frame shows or hides the HUD and refreshes its two
 * bars from that unit.
 */
#include "game/combat/scene/UIActorHUD.h"

#include "Korvo/Util/Util.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

void UIActorHUD::OnEnable()
{
	m_unit = GetComponentInParent<UnitActor>();
}

void UIActorHUD::Update()
{
	UnitActor* unit = Unit();
	const bool valid = UtilUnit::IsValid(unit);
	// Set on each update, so the HUD reappears once the unit is valid again.
	Korvo::Util::SetActive(offset.Get(), valid);
	if (!valid)
		return;
	if (gauge)
	{
		// For example, 30 of 120 health fills 0.25 of the bar.
		gauge->SetFillAmount(Korvo::Util::DivideByZero(static_cast<float>(unit->CurrentHp()), unit->stats.Health()));
		gauge->color = UtilUnit::IsPlayer(unit->GetTeam()) ? playerColor : enemyColor;
	}
	if (!cooldown)
		return;
	// A unit without a base skill shows an empty cooldown bar.
	const IActiveSkill* skill = unit->GetBaseSkill();
	cooldown->SetFillAmount(skill ? Korvo::Util::DivideByZero(skill->Current(), skill->Interval()) : 0.0f);
}
