#pragma once

#include "Korvo/MonoSingletonWithCreate.h"
#include "engine/Routine.h"

/// The title step: brings the services up and moves on to the game scene.
class Title : public Korvo::MonoSingletonWithCreate<Title>
{
public:
	void Init();

private:
	Engine::Routine TitleRoutine();
};
