#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Korvo/Save/LocalSave.h"
#include "Korvo/Template/UserData/ExampleUser.h"
#include "Korvo/Template/UserData/ExampleUserAttendanceData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo
{

/// The local save sample: a plain record kept in the file "TestData" (version "01", not
/// enciphered), its level shown as "Lv:{0}"; change adds a level, save writes it, load reads it
/// back (a file that cannot be loaded leaves the record as it is).
class LocalSaveDemo : public Engine::Component
{
public:
	struct TestData
	{
		int lv = 10;
		std::string str = "가나다라마바사";
		float fValue = 11.223f;
		UserData::ExampleUserAttendanceData attendances{"A"};
		UserData::ExampleUser testDatas;
	};

	static constexpr const char* kFileName = "TestData";
	static constexpr const char* kVersion = "01";

	Engine::Ref<Engine::Text> txtLv;
	LocalSave local;
	TestData data;

	void Refresh();
	void OnChangeClick();
	void OnSaveClick();
	void OnLoadClick();

protected:
	void Start() override;
	bool WantsUpdates() const override { return false; }
};

void to_json(nlohmann::ordered_json& json, const LocalSaveDemo::TestData& data);
void from_json(const nlohmann::ordered_json& json, LocalSaveDemo::TestData& data);

} // namespace Korvo
