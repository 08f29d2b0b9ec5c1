/*
 * Keeps one TestData record in memory and moves it between the label, the buttons and the save
 * file. Start opens the file once, and the later save and load clicks work through that same
 * opened object.
 */
#include "Korvo/Template/Samples/LocalSaveDemo.h"

#include "Korvo/Save/JsonConvertHelper.h"

namespace Korvo
{

void LocalSaveDemo::Start()
{
	// Defaults go in first, so a failed open or an empty load shows "Lv:10".
	data = TestData{};
	if (local.Open(kFileName, kVersion, false))
		if (std::optional<TestData> loaded = local.Load<TestData>())
			data = std::move(*loaded);
	Refresh();
}

void LocalSaveDemo::Refresh()
{
	if (Engine::Text* label = txtLv.Get())
		label->text = "Lv:" + std::to_string(data.lv);
}

void LocalSaveDemo::OnChangeClick()
{
	++data.lv;
	Refresh();
}

void LocalSaveDemo::OnSaveClick()
{
	local.Save(data);
}

void LocalSaveDemo::OnLoadClick()
{
	if (std::optional<TestData> loaded = local.Load<TestData>())
		data = std::move(*loaded);
	Refresh();
}

void to_json(nlohmann::ordered_json& json, const LocalSaveDemo::TestData& data)
{
	json = {{"lv", data.lv},
	        {"str", data.str},
	        {"fValue", JsonConvertHelper::FloatToJson(data.fValue)},
	        {"attendances", data.attendances},
	        {"testDatas", data.testDatas}};
}

void from_json(const nlohmann::ordered_json& json, LocalSaveDemo::TestData& data)
{
	json.at("lv").get_to(data.lv);
	json.at("str").get_to(data.str);
	// The float passes through the same helper pair in both directions, and at() throws when a key
	// is absent.
	data.fValue = JsonConvertHelper::FloatFromJson(json.at("fValue"));
	json.at("attendances").get_to(data.attendances);
	json.at("testDatas").get_to(data.testDatas);
}

} // namespace Korvo
