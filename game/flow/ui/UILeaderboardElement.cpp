/*
 * Writes the team's kill count each update, as long as a GameManager exists.
 */
#include "game/flow/ui/UILeaderboardElement.h"

#include <string>

#include "game/flow/run/GameManager.h"

void UILeaderboardElement::Update()
{
	if (const GameManager* manager = GameManager::Instance(); manager && killCount)
		killCount->SetText(std::to_string(manager->GetKillCount(team)));
}
