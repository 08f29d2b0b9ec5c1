/*
 * Exercises saving, loading, patching and merging of user data against a real file in a temporary
 * data folder, then checks version parsing on its own. The fixture points Storage at that folder,
 * and a recording entry placed in a container before it opens writes its lifecycle steps into a
 * list the test compares, so both the steps and their order are checked. Some tests drive UserData
 * directly, while others go through DataManager and its static Data pointer. Because that pointer
 * and the data folder outlive a single test, the fixture puts both back afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvo/Save/LocalSave.h"
#include "engine/Application.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TempFolder.h"
#include "engine/platform/Storage.h"
#include "game/flow/app/DataManager.h"
#include "game/flow/app/Version.h"
#include "game/flow/save/IDay.h"
#include "game/flow/save/UserData.h"
#include "game/flow/save/UserDataBase.h"

using Engine::Storage;

namespace
{
/// An entry that writes down every step run on it.
class Probe : public UserDataBase, public IDay
{
public:
	explicit Probe(std::vector<std::string>& calls) : m_calls(&calls) {}
	void Initialize() override { m_calls->push_back("Initialize"); }
	void Start() override { m_calls->push_back("Start"); }
	void Patch(const Version& version) override { m_calls->push_back("Patch " + version.ToString()); }
	void StartDay() override { m_calls->push_back("StartDay"); }

private:
	// Points at the fixture's list, not owned. Probes from several containers in one test append
	// to the same list, so a test clears it between rounds.
	std::vector<std::string>* m_calls;
};

// Shares only the base class with Probe, so an entry of this type stored under a probe's name must
// fail the type check.
class Other : public UserDataBase
{
};

class UserDataTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		m_oldFolder = Storage::DataFolder();
		ASSERT_TRUE(Storage::SetDataFolder(folder.Path()));
	}
	void TearDown() override
	{
		// Data is static, so without this reset the next test would start with the container left
		// here, and a check that Game() is null before Initialize would fail.
		DataManager::User::Data.reset();
		// Runs while the temporary folder still exists, since fixture members are destroyed only
		// after TearDown.
		Storage::SetDataFolder(m_oldFolder);
		EngineTest::TearDown();
	}

	/// A container with a probe entry, opened.
	bool OpenWithProbe(UserData& data)
	{
		// The entry has to be in place before Open, because Open initialises the entries when
		// there is no usable file. The result is true when a new file is needed and false when one
		// was loaded.
		data.SetData("probe", std::make_shared<Probe>(calls));
		return data.Open();
	}
	void WriteUserFile(const std::string& version, const std::string& json)
	{
		Korvo::LocalSave save;
		// The version passed here is the one the file will carry, which lets a test pretend that
		// any release, or even "beta", wrote it.
		save.Open(UserData::FILE_NAME, version, true);
		ASSERT_TRUE(save.Save(nlohmann::ordered_json::parse(json)));
	}
	std::string SetAside() const
	{
		// Directory order is unspecified, so the result is predictable only while at most one
		// set-aside file exists. An empty string means none was found.
		for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
			if (entry.path().filename().string().starts_with("user.dat.bad-"))
				return entry.path().string();
		return {};
	}

	TempFolder folder;
	std::vector<std::string> calls;

private:
	std::filesystem::path m_oldFolder;
};
} // namespace

TEST_F(UserDataTest, FirstStartInitialisesStartsAndSavesAnEncipheredFile)
{
	DataManager* manager = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
	EXPECT_EQ(DataManager::User::Game(), nullptr);
	manager->Initialize();
	ASSERT_NE(DataManager::User::Data, nullptr);
	EXPECT_NE(DataManager::User::Game(), nullptr);
	EXPECT_FALSE(DataManager::User::Data->openLoad);

	std::string version, json;
	Korvo::LocalSave save;
	// The version given to Open does not matter for reading: Load fills in the one stored in the
	// file, as the check below shows.
	ASSERT_TRUE(save.Open("user.dat", "ignored", true));
	ASSERT_TRUE(save.Load<nlohmann::ordered_json>(version, json));
	EXPECT_EQ(version, Engine::Application::Version());
	EXPECT_EQ(json, R"({"game":{}})");
	// The index depends on the version's length: for a five-character version such as "1.2.3" it
	// is 6.
	EXPECT_EQ(Storage::ReadAll(folder / "user.dat")->at(1 + version.size()), '\x01') << "enciphered";

	UserData data;
	EXPECT_FALSE(OpenWithProbe(data)) << "the file is there now";
	data.Patch();
	data.Start();
	EXPECT_EQ(calls, (std::vector<std::string>{"Patch " + Engine::Application::Version(), "Start"}))
	    << "a loaded container is not initialised again";
}

TEST_F(UserDataTest, OpenWithoutAFileInitialisesAndPatchesNothing)
{
	UserData data;
	EXPECT_TRUE(OpenWithProbe(data)) << "a new file is needed";
	EXPECT_FALSE(data.openLoad);
	// Patch after a fresh start must leave no trace, so the expected list goes straight from
	// Initialize to Start.
	data.Patch();
	data.Start();
	data.StartDay();
	EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "Start", "StartDay"}));
	EXPECT_FALSE(std::filesystem::exists(folder / "user.dat")) << "nothing is written before Save";
	EXPECT_TRUE(data.Save());
	EXPECT_TRUE(data.Load());
	data.Delete();
	EXPECT_FALSE(std::filesystem::exists(folder / "user.dat"));
	EXPECT_FALSE(data.Load());
}

TEST_F(UserDataTest, PatchGetsTheVersionTheFileWasWrittenWith)
{
	WriteUserFile("1.2.3", R"({"game":{}})");
	UserData data;
	EXPECT_FALSE(OpenWithProbe(data));
	EXPECT_TRUE(data.openLoad);
	EXPECT_EQ(data.GetDataVersion(), "1.2.3");
	data.Patch();
	EXPECT_EQ(calls, std::vector<std::string>{"Patch 1.2.3"});

	calls.clear();
	// Opening still succeeds with a version that does not parse. Only the patch step is skipped,
	// with a log message, as there is no version to hand to the entries.
	WriteUserFile("beta", R"({"game":{}})");
	UserData unversioned;
	Engine::LogCapture log;
	EXPECT_FALSE(OpenWithProbe(unversioned));
	unversioned.Patch();
	EXPECT_TRUE(calls.empty());
	EXPECT_TRUE(log.Contains("'beta' is no version number")) << log.Text();
}

TEST_F(UserDataTest, DamagedOrForeignFileIsKeptAsideAndTheDataStartsFresh)
{
	// Both texts are valid JSON inside a well-formed save, so they are turned down for their shape
	// and not for failing to decode.
	const struct
	{
		const char* what;
		std::string json;
	} foreign[] = {{"an array", "[1,2]"}, {"a game that is no object", R"({"game":5})"}};
	for (const auto& c : foreign)
	{
		calls.clear();
		WriteUserFile("0.1.0", c.json);
		// The bytes are read before Open, which moves the file aside, so that the kept copy can be
		// compared exactly.
		const std::string before = *Storage::ReadAll(folder / "user.dat");
		UserData data;
		Engine::LogCapture log;
		EXPECT_TRUE(OpenWithProbe(data)) << c.what;
		EXPECT_TRUE(log.Contains((folder / "user.dat").string())) << log.Text();
		const std::string aside = SetAside();
		ASSERT_FALSE(aside.empty()) << c.what;
		EXPECT_EQ(Storage::ReadAll(aside), before) << c.what;
		data.Patch();
		EXPECT_EQ(calls, std::vector<std::string>{"Initialize"}) << "the fresh entries start from defaults";
		ASSERT_TRUE(data.Save());
		EXPECT_EQ(Storage::ReadAll(aside), before) << "the damaged file is not written over";
		// Left in place, this file could be the one SetAside finds in the next round or in the
		// check after the loop.
		std::filesystem::remove(aside);
	}

	// Written as plain text without LocalSave, so this case fails as a save file before any JSON
	// is looked at.
	Storage::WriteAtomically(folder / "user.dat", "not a save file");
	Engine::LogCapture log;
	DataManager* manager = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
	manager->Initialize();
	EXPECT_NE(DataManager::User::Game(), nullptr);
	EXPECT_EQ(Storage::ReadAll(SetAside()), "not a save file");
	EXPECT_FALSE(UserData().Open()) << "a new, whole file was saved";
}

TEST_F(UserDataTest, MergingReplacesOnlyKnownEntriesWithNonNullOnesOfTheirType)
{
	UserData data;
	data.Open();
	const std::shared_ptr<UserGame> first = data.game;
	const auto probe = data.SetData("probe", std::make_shared<Probe>(calls));
	EXPECT_EQ(data.SetData<Probe>("probe", nullptr), nullptr);
	EXPECT_EQ(data.GetData<Probe>("probe"), probe) << "a null entry changes nothing";
	EXPECT_EQ(data.GetData<Other>("probe"), nullptr) << "an entry of another type is none";
	EXPECT_EQ(data.GetData<Probe>("missing"), nullptr);

	UserData::Entries other;
	// The three entries cover the cases that must change nothing: a null value, a wrong type and
	// an unknown name.
	other.Set("game", nullptr);
	other.Set("probe", std::make_shared<Other>());
	other.Set("extra", std::make_shared<Other>());
	Engine::LogCapture log;
	data.SetData(other);
	EXPECT_EQ(data.game, first) << "a null entry replaces nothing";
	EXPECT_EQ(data.GetData<Probe>("probe"), probe) << "an entry of another type replaces nothing";
	EXPECT_TRUE(log.Contains("'probe' is not replaced")) << log.Text();
	EXPECT_EQ(data.GetData<IUserData>("extra"), nullptr) << "names this container does not have are not added";

	const auto second = std::make_shared<UserGame>();
	other.Set("game", second);
	data.SetData(other);
	EXPECT_EQ(data.game, second) << "game is read from the entries again";
	EXPECT_EQ(data.GetData<UserGame>("game"), second);

	const auto third = data.SetData("game", std::make_shared<UserGame>());
	EXPECT_EQ(data.game, third) << "storing under \"game\" keeps the field in step";

	UserData loaded;
	// Sets the field directly and bypasses the entries, so the merge below works only if the field
	// is first copied into them.
	loaded.game = std::make_shared<UserGame>();
	data.SetData(loaded);
	EXPECT_EQ(data.game, loaded.game) << "another container's game is stored in its entries first";
	// A count of one shows that the repeated merges replaced the entry instead of adding further
	// ones.
	int games = 0;
	data.LoopWith<UserGame>([&](UserGame&) { ++games; });
	EXPECT_EQ(games, 1);
}

TEST_F(UserDataTest, TextsConvertToContainersOrToNothing)
{
	for (const char* nothing : {"", "{}"})
		EXPECT_EQ(UserData::TryConvert(nothing), std::nullopt) << nothing;
	for (const char* broken : {"not json", "[1]", R"({"game":"x"})", "{\"game\":{"})
	{
		Engine::LogCapture log;
		EXPECT_EQ(UserData::TryConvert(broken), std::nullopt) << broken;
		EXPECT_TRUE(log.Contains("user data cannot be read")) << broken;
	}
	EXPECT_NE(UserData::TryConvert(R"({"game":{}})")->game, nullptr);
	// An explicit null is valid input: the result is a container whose game is null, unlike the
	// broken texts above, which give no container.
	EXPECT_EQ(UserData::TryConvert(R"({"game":null})")->game, nullptr);
	EXPECT_NE(UserData::ToData(nlohmann::ordered_json{{"game", nlohmann::ordered_json::object()}})->game, nullptr);

	UserData data;
	data.Open();
	EXPECT_EQ(data.ToJson(), R"({"game":{}})");
	const std::shared_ptr<UserGame> before = data.game;
	// The two imports stop at different points: the first yields no container, the second yields
	// one whose null game replaces nothing.
	data.Import("garbage");
	data.Import(R"({"game":null})");
	EXPECT_EQ(data.game, before) << "nothing to merge leaves the entries";
	data.Import(R"({"game":{},"unknown":1})");
	// Import puts a new object in place instead of updating the old one, so pointers taken earlier
	// no longer refer to the current game. Holding the old one in before keeps its address from
	// being reused, which makes this comparison reliable.
	EXPECT_NE(data.game, before);
	EXPECT_EQ(data.GetData<UserGame>("game"), data.game);
}

TEST(VersionTest, TwoToFourNumbersSeparatedByPoints)
{
	// Covers too few and too many parts, empty parts, signs, letters, a leading space and a part
	// of 99999999999, which is beyond a 32-bit integer.
	const struct
	{
		const char* text;
		std::optional<Version> version;
	} cases[] = {
	    {"0.1", Version{0, 1}}, {"0.1.0", Version{0, 1, 0}}, {"10.20.30.40", Version{10, 20, 30, 40}},
	    {"1", std::nullopt},    {"1.2.3.4.5", std::nullopt}, {"1..2", std::nullopt},
	    {"1.2.", std::nullopt}, {"-1.0", std::nullopt},      {"+1.0", std::nullopt},
	    {"1.x", std::nullopt},  {" 1.0", std::nullopt},      {"1.99999999999", std::nullopt},
	    {"", std::nullopt},
	};
	for (const auto& c : cases)
		EXPECT_EQ(Version::Parse(c.text), c.version) << c.text;
	EXPECT_EQ(Version::Parse("1.2.3")->ToString(), "1.2.3");
	// A missing part is not read as zero: the shorter version sorts first.
	EXPECT_LT(*Version::Parse("1.2"), *Version::Parse("1.2.0"));
	// Parts compare as numbers, so 9 is below 10, whereas a comparison as text would put "1.10"
	// before "1.9.9".
	EXPECT_LT(*Version::Parse("1.9.9"), *Version::Parse("1.10"));
	EXPECT_TRUE(Version::Parse(Engine::Application::Version())) << "the program's own version parses";
}
