#include "game/flow/UILeaderboardElement.h"

#include <string>

#include "game/flow/GameManager.h"

void UILeaderboardElement::Update()
{
	if (const GameManager* manager = GameManager::Instance(); manager && killCount)
		killCount->SetText(std::to_string(manager->GetKillCount(team)));
}
