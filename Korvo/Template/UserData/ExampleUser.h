#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/SerializeDateTime.h"
#include "Korvo/Template/UserData/ExampleUserRecord.h"

namespace Korvo::UserData
{

/// The player's progress and purses. `cloudLoadTime` belongs to this device and stays when
/// another device's data is imported.
class ExampleUser : public ExampleUserRecord<ExampleUser>
{
public:
	int level = 0;
	int exp = 0;
	int gold = 0;
	int gem = 0;
	SerializeDateTime cloudLoadTime;

	void Initialize() override;
	void CopyFrom(const ExampleUser& other);
};

void to_json(nlohmann::ordered_json& json, const ExampleUser& record);
void from_json(const nlohmann::ordered_json& json, ExampleUser& record);

} // namespace Korvo::UserData
