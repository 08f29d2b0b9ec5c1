/*
 * Each update looks up the UserLevel row of the run's level and fills the bar with userExp over
 * that row's exp: 30 of 120 gives 0.25.
 */
#include "game/flow/ui/UILevel.h"

#include <string>

#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "game/flow/run/GameManager.h"

void UILevel::Update()
{
	const GameManager* manager = GameManager::Instance();
	const auto* row = manager ? Korvo::Table::Table::UserLevel::GetData(manager->userLevel) : nullptr;
	if (!row)
		return;
	if (expGauge)
		expGauge->SetFillAmount(Korvo::Util::DivideByZero(manager->userExp, static_cast<float>(row->exp())));
	if (level)
		level->SetText("LV." + std::to_string(manager->userLevel));
}
