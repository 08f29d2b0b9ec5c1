/*
 * Keeps the five records in two views, the typed fields and the keyed `datas` list, and moves them
 * between memory, the save file and JSON text. Loading swaps in whole record objects through
 * SetData, while Import hands each existing record the other's values. JSON is written from the
 * typed fields but the loops over records run on `datas`, so both views must point at the same
 * objects; ToDatas and SetField keep them in step. A new container has no records until Open or
 * CreateDatas makes them.
 */
#include "Korvo/Template/UserData/ExampleUserDatas.h"

#include <chrono>
#include <exception>

#include "Korvo/Core/KorvoPreferences.h"
#include "Korvo/Save/JsonConvertHelper.h"
#include "Korvo/Template/UserData/IDailyData.h"
#include "Korvo/Template/UserData/IUserDataVersion.h"
#include "engine/Log.h"

namespace Korvo::UserData
{
namespace
{
template <typename T> nlohmann::ordered_json RecordJson(const std::shared_ptr<T>& record)
{
	// A null record is written as JSON null, which ReadRecord turns back into a null pointer.
	return record ? nlohmann::ordered_json(*record) : nlohmann::ordered_json();
}

template <typename T> void ReadRecord(const nlohmann::ordered_json& json, const char* key, std::shared_ptr<T>& record)
{
	const auto member = json.find(key);
	record = member == json.end() || member->is_null() ? nullptr : std::make_shared<T>(member->template get<T>());
}

/// What makes outside data unfit to replace the local data; empty when it is fit.
std::string ProblemOf(const ExampleUserDatas& data)
{
	// Comes first because the checks below dereference the records.
	if (!data.system || !data.user || !data.attendances || !data.battlepass || !data.option)
		return "a record is missing";
	const ExampleUser& user = *data.user;
	if (user.level < 1 || user.exp < 0 || user.gold < 0 || user.gem < 0)
		return "the user's level, experience, gold or gems are out of range";
	// The upper bound is inclusive: an index of 7, one past the last of seven days, still passes.
	if (data.attendances->curIndex < 0 || data.attendances->curIndex > ExampleUserAttendance::MAX_DAY)
		return "the attendance day is out of range";
	for (const auto& day : data.attendances->datas)
		if (!day)
			return "an attendance day is empty";
	const auto& pass = data.battlepass->battlePassData;
	if (!pass || pass->star < 0 || pass->rewardFreeTier < 0 || pass->rewardPrimiumTier < 0)
		return "the battle pass is missing or out of range";
	return {};
}
} // namespace

const std::string& ExampleUserDatas::FILE_NAME()
{
	// Kept for the life of the process, so a later change of the preference is not picked up.
	static const std::string name = KorvoPreferences::UserDataFileName();
	return name;
}

std::shared_ptr<IUserData>* ExampleUserDatas::Slot(const std::string& key)
{
	// The returned pointer leads into `datas` and may dangle once an entry is added.
	for (Entry& entry : datas)
		if (entry.first == key)
			return &entry.second;
	return nullptr;
}

void ExampleUserDatas::SetField(const std::string& key, const std::shared_ptr<IUserData>& record)
{
	auto take = [&]<typename T>(std::shared_ptr<T>& field)
	{
		if (auto typed = std::dynamic_pointer_cast<T>(record))
			field = std::move(typed);
	};
	if (key == KEY_SYSTEM)
		take(system);
	else if (key == KEY_USER)
		take(user);
	else if (key == KEY_ATTENDANCES)
		take(attendances);
	else if (key == KEY_BATTLEPASS)
		take(battlepass);
	else if (key == KEY_OPTION)
		take(option);
}

void ExampleUserDatas::Initialize()
{
	ForEachData([](IUserData& record) { record.Initialize(); });
}

void ExampleUserDatas::Start()
{
	ForEachData([](IUserData& record) { record.Start(); });
}

void ExampleUserDatas::Print()
{
	ForEachData([](IUserData& record) { record.Print(); });
}

void ExampleUserDatas::SetData(const std::vector<Entry>& other)
{
	// The record objects themselves are taken, not copies, so both containers share them
	// afterwards. The keys come from this container: with no entries yet it takes nothing, which
	// is why Open runs CreateDatas before loading.
	for (Entry& entry : datas)
		for (const Entry& theirs : other)
			if (theirs.first == entry.first && theirs.second)
			{
				entry.second = theirs.second;
				SetField(entry.first, entry.second);
			}
}

void ExampleUserDatas::SetData(ExampleUserDatas& other)
{
	// A container read from JSON has only its typed fields filled; its `datas` is empty until this
	// call.
	other.ToDatas();
	SetData(other.datas);
}

void ExampleUserDatas::Import(const std::vector<Entry>& other)
{
	for (Entry& entry : datas)
	{
		const IUserData* theirs = nullptr;
		for (const Entry& candidate : other)
			if (candidate.first == entry.first)
				theirs = candidate.second.get();
		// Called with null too when the other side lacks the key; ExampleUserDataBase::Import
		// answers that with the defaults.
		entry.second->Import(theirs);
	}
}

void ExampleUserDatas::Import(ExampleUserDatas& other)
{
	other.ToDatas();
	Import(other.datas);
}

void ExampleUserDatas::OnVersionProcess(const std::string& prevVersion, const std::string& currentVersion)
{
	ForEachData(
	    [&](IUserData& record)
	    {
		    // The interface is optional, so records that do not implement it are passed over.
		    if (auto* versioned = dynamic_cast<IUserDataVersion*>(&record))
			    versioned->OnVersionProcess(prevVersion, currentVersion);
	    });
}

void ExampleUserDatas::OnNewDay()
{
	ForEachData(
	    [](IUserData& record)
	    {
		    if (auto* daily = dynamic_cast<IDailyData*>(&record))
			    daily->OnNewDay();
	    });
}

bool ExampleUserDatas::CheckNewDay(DateTime now)
{
	if (!system)
		return false;
	const int today = ExampleUserSystem::LocalDay(now);
	const int last = system->lastDay;
	// With `lastDay` at 20000, day 20001 passes once, and a second check that day stops here, as
	// does day 19999. After a gap of several days OnNewDay still runs just once.
	if (today <= last)
		return false;
	// Set before Save so that the file carries the new day; otherwise a restart on the same day
	// would run OnNewDay again.
	system->lastDay = today;
	// The first opening only notes its day; it is saved with the next change (a claim saves).
	if (last == 0)
		return false;
	OnNewDay();
	Save();
	return true;
}

bool ExampleUserDatas::CheckNewDay()
{
	return CheckNewDay(std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now()));
}

std::string ExampleUserDatas::ToJson() const
{
	return JsonConvertHelper::SerializeObject(*this);
}

bool ExampleUserDatas::FromJson(const std::string& text)
{
	// The text is read into a separate container, so a failure halfway through leaves the local
	// records untouched.
	ExampleUserDatas other;
	try
	{
		other = JsonConvertHelper::DeserializeObject<ExampleUserDatas>(text);
	}
	catch (const std::exception& problem)
	{
		Engine::Log::Warning(std::string("user data refused, the text is not user data: ") + problem.what());
		return false;
	}
	if (const std::string problem = ProblemOf(other); !problem.empty())
	{
		Engine::Log::Warning("user data refused, " + problem);
		return false;
	}
	Import(other);
	return true;
}

void ExampleUserDatas::Open()
{
	CreateDatas();
	// Copies the pointers, not the records: an entry that still points to the same object after
	// loading was not replaced by the file.
	const std::vector<Entry> fresh = datas;
	if (local.Open(FILE_NAME(), FILE_VERSION, true))
		OpenLoad();
	// What the file did not give (a first start, a record it lacks, a file set aside) starts
	// from its defaults rather than from zeros.
	for (size_t i = 0; i < datas.size(); ++i)
		if (datas[i].second == fresh[i].second)
			datas[i].second->Initialize();
}

bool ExampleUserDatas::Save()
{
	return local.Save(*this);
}

bool ExampleUserDatas::Load()
{
	std::optional<ExampleUserDatas> loaded = local.Load<ExampleUserDatas>();
	if (!loaded)
		return false;
	// Replaces the record objects, so pointers to the old ones taken earlier no longer lead to
	// this data.
	SetData(*loaded);
	return true;
}

void ExampleUserDatas::CreateDatas()
{
	system = std::make_shared<ExampleUserSystem>();
	user = std::make_shared<ExampleUser>();
	attendances = std::make_shared<ExampleUserAttendance>();
	battlepass = std::make_shared<ExampleUserBattlePass>();
	option = std::make_shared<ExampleUserOption>();
	ToDatas();
}

void ExampleUserDatas::ToDatas()
{
	// On the first fill the order of these calls sets the order of `datas`, and so the order in
	// which ForEachData visits the records.
	SetData(KEY_SYSTEM, system);
	SetData(KEY_USER, user);
	SetData(KEY_ATTENDANCES, attendances);
	SetData(KEY_BATTLEPASS, battlepass);
	SetData(KEY_OPTION, option);
}

void ExampleUserDatas::OpenLoad()
{
	std::string version, json;
	std::optional<ExampleUserDatas> loaded = local.Load<ExampleUserDatas>(version, json);
	if (!loaded)
		return;
	SetData(*loaded);
	// Runs after SetData so that it reaches the loaded records. Those the file lacks are still
	// uninitialised here and get their defaults at the end of Open.
	OnVersionProcess(version, FILE_VERSION);
}

void ExampleUserDatas::ForEachData(const std::function<void(IUserData&)>& action) const
{
	ForEachData([&](const std::string&, IUserData& record) { action(record); });
}

void ExampleUserDatas::ForEachData(const std::function<void(const std::string&, IUserData&)>& action) const
{
	// Iterates over a copy, so an action may add or replace entries, and each record stays alive
	// until the loop ends.
	const std::vector<Entry> entries = datas;
	for (const Entry& entry : entries)
		if (entry.second)
			action(entry.first, *entry.second);
}

void to_json(nlohmann::ordered_json& json, const ExampleUserDatas& userDatas)
{
	json = {{ExampleUserDatas::KEY_SYSTEM, RecordJson(userDatas.system)},
	        {ExampleUserDatas::KEY_USER, RecordJson(userDatas.user)},
	        {ExampleUserDatas::KEY_ATTENDANCES, RecordJson(userDatas.attendances)},
	        {ExampleUserDatas::KEY_BATTLEPASS, RecordJson(userDatas.battlepass)},
	        {ExampleUserDatas::KEY_OPTION, RecordJson(userDatas.option)}};
}

void from_json(const nlohmann::ordered_json& json, ExampleUserDatas& userDatas)
{
	ReadRecord(json, ExampleUserDatas::KEY_SYSTEM, userDatas.system);
	ReadRecord(json, ExampleUserDatas::KEY_USER, userDatas.user);
	ReadRecord(json, ExampleUserDatas::KEY_ATTENDANCES, userDatas.attendances);
	ReadRecord(json, ExampleUserDatas::KEY_BATTLEPASS, userDatas.battlepass);
	ReadRecord(json, ExampleUserDatas::KEY_OPTION, userDatas.option);
}

} // namespace Korvo::UserData
