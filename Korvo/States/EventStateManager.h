#pragma once

#include <string>
#include <utility>

#include "Korvo/States/GameStateManager.h"
#include "Korvo/UI/UIStateManager.h"

/// Sends one message to both state managers, each that exists: the game-state manager first,
/// then the screen-state manager, each with a message of its own. The three-item form reaches
/// the screen-state manager only.
class EventStateManager
{
public:
	static void Send(const std::string& msg)
	{
		Korvo::GameStateManager::Send(msg);
		Korvo::UIStateManager::Send(msg);
	}
	template <typename T1> static void Send(const std::string& msg, const T1& t1)
	{
		Korvo::GameStateManager::Send(msg, t1);
		Korvo::UIStateManager::Send(msg, t1);
	}
	template <typename T1, typename T2> static void Send(const std::string& msg, const T1& t1, const T2& t2)
	{
		Korvo::GameStateManager::Send(msg, t1, t2);
		Korvo::UIStateManager::Send(msg, t1, t2);
	}
	template <typename T1, typename T2, typename T3>
	static void Send(const std::string& msg, const T1& t1, const T2& t2, const T3& t3)
	{
		Korvo::UIStateManager::Send(msg, t1, t2, t3);
	}
};
