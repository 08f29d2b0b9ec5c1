#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "Korvo/Template/UserData/ExampleUserBattlePassData.h"
#include "Korvo/Template/UserData/ExampleUserRecord.h"
#include "Korvo/Template/UserData/IDailyData.h"

namespace Korvo::UserData
{

/// The record holding the player's battle pass.
class ExampleUserBattlePass : public ExampleUserRecord<ExampleUserBattlePass>, public IDailyData
{
public:
	std::shared_ptr<ExampleUserBattlePassData> battlePassData;

	/// A fresh battle pass, its season starting now.
	void Initialize() override
	{
		battlePassData = std::make_shared<ExampleUserBattlePassData>();
		battlePassData->StartSeason();
	}
	/// Takes a copy of the other battle pass, so the two records never share one.
	void CopyFrom(const ExampleUserBattlePass& other)
	{
		battlePassData = other.battlePassData ? std::make_shared<ExampleUserBattlePassData>(*other.battlePassData)
		                                      : std::make_shared<ExampleUserBattlePassData>();
	}
	void OnNewDay() override {}
};

inline void to_json(nlohmann::ordered_json& json, const ExampleUserBattlePass& record)
{
	json = {{"battlePassData",
	         record.battlePassData ? nlohmann::ordered_json(*record.battlePassData) : nlohmann::ordered_json()}};
}

inline void from_json(const nlohmann::ordered_json& json, ExampleUserBattlePass& record)
{
	const auto& data = json.at("battlePassData");
	record.battlePassData =
	    data.is_null() ? nullptr : std::make_shared<ExampleUserBattlePassData>(data.get<ExampleUserBattlePassData>());
}

} // namespace Korvo::UserData
