#pragma once

#include "Korvo/MonoSingletonWithCreate.h"

/// The game-scene step: sets a run up on every load of the "Game" scene and tears it down
/// before the reload.
class Game : public Korvo::MonoSingletonWithCreate<Game>
{
public:
	/// The callback of every load of the "Game" scene.
	void Init();
	/// The scene set-up.
	void OnInit();
	/// Tears the run down before a reload.
	void Release();
};
