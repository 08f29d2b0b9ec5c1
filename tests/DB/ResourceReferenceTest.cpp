/*
 * Follows table columns that hold engine-object paths from sheet header to loaded object.
 * RewardRow gives one column to each of four reference types. One test compares those types with a
 * parsed header and with the generated C++ type names; the other fills a row from text cells,
 * loads through the resource root and round-trips a path as JSON. The root is static state, so
 * that test points it at a temporary folder first and at the source tree's resources last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/ResourceReference.h"
#include "Korvo/DB/TableColumn.h"
#include "Korvo/DB/TableRowCodec.h"
#include "Korvo/DB/Tools/CodeGen.h"
#include "Korvo/DB/Tools/SheetReader.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"

using namespace Korvo::Table;

namespace
{
/// A row of engine-object columns, as the generator writes one.
class RewardRow : public ITableData
{
public:
	static constexpr std::string_view TableName = "Reward";
	using ITableData::ITableData;
	static const std::vector<TableColumn<RewardRow>>& Columns()
	{
		// Built once, on the first call, so the returned reference stays valid for the rest of the
		// run.
		static const std::vector<TableColumn<RewardRow>> columns = {
		    MakeColumn("icon", &RewardRow::icon),
		    MakeColumn("art", &RewardRow::art),
		    MakeColumn("look", &RewardRow::look),
		    MakeColumn("sound", &RewardRow::sound),
		};
		return columns;
	}
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override
	{
		TableRowCodec<RewardRow>::SetData(*this, cells, errors);
	}

	GameObjectReference icon;
	Texture2DReference art;
	MaterialReference look;
	AudioClipReference sound;
};

std::map<int, FieldInfo> Infos(std::string_view text)
{
	SheetFile sheet;
	TableErrors errors;
	EXPECT_TRUE(SheetReader::Read("Reward", text, SheetReader::Format::Tsv, sheet, errors));
	return DBHelper::CreateFieldInfos(sheet.grid);
}
} // namespace

TEST(ResourceReference, EngineObjectColumnsPassTheImportsTypeCheck)
{
	EXPECT_TRUE(DBHelper::IsScriptColummEquls<RewardRow>(
	    Infos("DB_FIELD_NAMES\ticon\tart\tlook\tsound\nDB_FIELD_TYPES\tGameObject\tTexture2D\tMaterial\tAudioClip\n")));
	// Only the type word under icon differs from the passing header, so the names still match and
	// the type alone must cause the mismatch.
	EXPECT_FALSE(DBHelper::IsScriptColummEquls<RewardRow>(
	    Infos("DB_FIELD_NAMES\ticon\tart\tlook\tsound\nDB_FIELD_TYPES\tstring\tTexture2D\tMaterial\tAudioClip\n")))
	    << "a path kept as plain text is another type";

	FieldInfo info;
	ASSERT_TRUE(DBHelper::ParseFieldType("GameObject", info));
	EXPECT_EQ(CodeGen::CppType(info), "GameObjectReference");
	info.isList = true;
	EXPECT_EQ(CodeGen::CppType(info), "std::vector<GameObjectReference>");
}

TEST(ResourceReference, CellsKeepThePathAndLoadThroughTheResources)
{
	TempFolder folder;
	Engine::Resources::SetRoot(folder.Path());
	folder.Write("Prefab/Coin.json", R"({"name": "Coin"})");
	folder.Write("Material/Gold.json", R"({"shine": 2})");

	RewardRow row("Gold");
	TableErrors errors;
	// The key comes first, then the cells in Columns() order, so the closing empty cell belongs to
	// sound.
	row.SetData({"Gold", "Prefab/Coin", "Art/None", "Material/Gold", ""}, errors);
	EXPECT_EQ(row.icon.path, "Prefab/Coin");
	ASSERT_NE(row.icon.Load(), nullptr);
	EXPECT_EQ(row.art.Load(), nullptr) << "no texture at the path";
	ASSERT_TRUE(row.look.Load());
	EXPECT_EQ((*row.look.Load())["shine"], 2);
	EXPECT_TRUE(row.sound.Empty());
	EXPECT_EQ(row.sound.Load(), nullptr);
	EXPECT_FALSE(row.sound.File());

	// The JSON form is the bare path as a string, which is why the number 3 below cannot be read
	// back.
	nlohmann::ordered_json json = FieldCodec<GameObjectReference>::ToJson(row.icon);
	EXPECT_EQ(json, "Prefab/Coin");
	GameObjectReference back;
	EXPECT_TRUE(FieldCodec<GameObjectReference>::FromJson(json, back));
	EXPECT_EQ(back, row.icon);
	EXPECT_FALSE(FieldCodec<GameObjectReference>::FromJson(nlohmann::ordered_json(3), back));
	Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
}
