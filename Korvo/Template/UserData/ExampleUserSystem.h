#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/SerializeDateTime.h"
#include "Korvo/Template/UserData/ExampleUserRecord.h"
#include "engine/platform/SystemLanguage.h"

namespace Korvo::UserData
{

/// This device's own record: when the data was first made, its version, the language chosen and
/// the last day (on the device's clock) the data was opened on, which tells a new day.
/// Never taken from another device's data (Copy takes nothing).
class ExampleUserSystem : public ExampleUserRecord<ExampleUserSystem>
{
public:
	SerializeDateTime startTime;
	int version = 0;
	Engine::SystemLanguage systemLanguage = Engine::SystemLanguage::English;
	/// LocalDay of the last opening; 0 before the first.
	int lastDay = 0;

	void Initialize() override;
	void CopyFrom(const ExampleUserSystem&) {}

	/// The device's language when the template has texts for it, else English.
	static Engine::SystemLanguage GetSystemLanguage();
	/// The same rule for a given language.
	static Engine::SystemLanguage SupportedLanguage(Engine::SystemLanguage language);
	/// The day of `now` on the device's local clock, counted from 1970-01-01.
	static int LocalDay(DateTime now);
};

void to_json(nlohmann::ordered_json& json, const ExampleUserSystem& record);
void from_json(const nlohmann::ordered_json& json, ExampleUserSystem& record);

} // namespace Korvo::UserData
