/*
 * Gives a user its starting values, copies progress between users and maps the record to and from
 * JSON.
 */
#include "Korvo/Template/UserData/ExampleUser.h"

namespace Korvo::UserData
{

void ExampleUser::Initialize()
{
	level = 1;
	exp = 0;
	gold = 100;
	gem = 1;
}

// The load time is not copied, so the receiver keeps its own.
void ExampleUser::CopyFrom(const ExampleUser& other)
{
	level = other.level;
	exp = other.exp;
	gold = other.gold;
	gem = other.gem;
}

void to_json(nlohmann::ordered_json& json, const ExampleUser& record)
{
	json = {{"level", record.level},
	        {"exp", record.exp},
	        {"gold", record.gold},
	        {"gem", record.gem},
	        {"cloudLoadTime", record.cloudLoadTime}};
}

void from_json(const nlohmann::ordered_json& json, ExampleUser& record)
{
	// Each key must be present: at() throws on a missing one, with the fields read before it
	// already overwritten.
	json.at("level").get_to(record.level);
	json.at("exp").get_to(record.exp);
	json.at("gold").get_to(record.gold);
	json.at("gem").get_to(record.gem);
	json.at("cloudLoadTime").get_to(record.cloudLoadTime);
}

} // namespace Korvo::UserData
