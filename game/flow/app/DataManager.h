#pragma once

#include <memory>

#include "Korvo/Singletons/MonoSingleton.h"
#include "game/flow/save/UserData.h"
#include "game/flow/save/UserGame.h"

/// The scene's keeper of the user data ("user.dat"). Nothing in the game calls it yet: the game
/// keeps its progress in the device preferences.
class DataManager : public Korvo::MonoSingleton<DataManager>
{
public:
	/// The user data of the process.
	struct User
	{
		static inline std::shared_ptr<UserData> Data;
		/// The "game" entry; null before Initialize.
		static std::shared_ptr<UserGame> Game() { return Data ? Data->game : nullptr; }
	};

	/// A new container: opened (loaded or initialised), patched, started and saved.
	void Initialize();
	/// Nothing to do at the end or the start of a game: the file is saved when it is made.
	void Release() {}
	void StartGame() {}
};
