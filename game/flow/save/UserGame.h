#pragma once

#include <nlohmann/json.hpp>

#include "game/flow/save/UserDataBase.h"

/// The game's entry of the user data, "game". It holds nothing yet: the game keeps its progress in
/// the device preferences.
class UserGame : public UserDataBase
{
};

/// An empty JSON object.
void to_json(nlohmann::ordered_json& json, const UserGame& game);
/// Takes any JSON object; throws std::invalid_argument for another kind of value.
void from_json(const nlohmann::ordered_json& json, UserGame& game);
