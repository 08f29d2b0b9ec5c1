/*
 * Converts the entry to an empty object and back; members found on reading are ignored, other
 * kinds throw.
 */
#include "game/flow/save/UserGame.h"

#include <stdexcept>
#include <string>

void to_json(nlohmann::ordered_json& json, const UserGame&)
{
	json = nlohmann::ordered_json::object();
}

void from_json(const nlohmann::ordered_json& json, UserGame&)
{
	if (!json.is_object())
		throw std::invalid_argument(std::string("the entry \"game\" is ") + json.type_name() + ", not an object");
}
