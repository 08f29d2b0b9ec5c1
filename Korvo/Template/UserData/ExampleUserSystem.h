#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/SerializeDateTime.h"
#include "Korvo/Template/UserData/ExampleUserRecord.h"
#include "engine/platform/SystemLanguage.h"

namespace Korvo::UserData
{

/// This device's own record: when the data was first made, its version and the language chosen.
/// Never taken from another device's data (Copy takes nothing).
class ExampleUserSystem : public ExampleUserRecord<ExampleUserSystem>
{
public:
	SerializeDateTime startTime;
	int version = 0;
	Engine::SystemLanguage systemLanguage = Engine::SystemLanguage::English;

	void Initialize() override;
	void CopyFrom(const ExampleUserSystem&) {}

	/// The device's language when the template has texts for it, else English.
	static Engine::SystemLanguage GetSystemLanguage();
	/// The same rule for a given language.
	static Engine::SystemLanguage SupportedLanguage(Engine::SystemLanguage language);
};

void to_json(nlohmann::ordered_json& json, const ExampleUserSystem& record);
void from_json(const nlohmann::ordered_json& json, ExampleUserSystem& record);

} // namespace Korvo::UserData
