/*
 * Stores two sound switches that are off in a bare object and turned on by Initialize, the
 * defaults of a first start.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Template/UserData/ExampleUserRecord.h"

namespace Korvo::UserData
{

/// The player's music and effects switches.
class ExampleUserOption : public ExampleUserRecord<ExampleUserOption>
{
public:
	bool isBGM = false;
	bool isSFX = false;

	void Initialize() override
	{
		isBGM = true;
		isSFX = true;
	}
	void CopyFrom(const ExampleUserOption& other)
	{
		isBGM = other.isBGM;
		isSFX = other.isSFX;
	}
};

inline void to_json(nlohmann::ordered_json& json, const ExampleUserOption& record)
{
	json = {{"isBGM", record.isBGM}, {"isSFX", record.isSFX}};
}

inline void from_json(const nlohmann::ordered_json& json, ExampleUserOption& record)
{
	// Both switches are required: JSON lacking either one throws rather than falling back to a
	// default.
	json.at("isBGM").get_to(record.isBGM);
	json.at("isSFX").get_to(record.isSFX);
}

} // namespace Korvo::UserData
