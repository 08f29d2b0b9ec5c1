/*
 * Each update writes the bar and the text from the same clamped kill count, so they agree. Without
 * a room or a manager both keep their last values.
 */
#include "game/flow/ui/UIGoal.h"

#include <algorithm>
#include <string>

#include "Korvo/Util/Util.h"
#include "game/combat/common/IRunBridge.h"
#include "game/flow/run/GameManager.h"

void UIGoal::Update()
{
	const auto* room = IRunBridge::Current().CurrentRoom();
	GameManager* manager = GameManager::Instance();
	if (!room || !manager)
		return;
	const int goal = std::max(room->endKillCount(), 0);
	// 23 kills against a goal of 20 show "20/20".
	const int kills = std::min(manager->GetKillCount(Team::Player1, room->Key()), goal);
	if (expGauge)
		expGauge->SetFillAmount(Korvo::Util::DivideByZero(static_cast<float>(kills), static_cast<float>(goal)));
	if (level)
		level->SetText(std::to_string(kills) + "/" + std::to_string(goal));
}
