/*
 * Shows the game time passed since Start, cut to whole seconds: 125.9 seconds read "02:05", and
 * from 100 minutes on the minutes take a third digit.
 */
#include "game/flow/ui/UITime.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Time.h"

std::string UITime::Format(int seconds)
{
	char text[16];
	std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
	return text;
}

void UITime::Awake()
{
	GetGameObject()->SetActive(false);
}

void UITime::Start()
{
	startTime = static_cast<float>(Engine::Time::GameTime());
}

void UITime::Update()
{
	if (time)
		time->SetText(Format(static_cast<int>(static_cast<float>(Engine::Time::GameTime()) - startTime)));
}
