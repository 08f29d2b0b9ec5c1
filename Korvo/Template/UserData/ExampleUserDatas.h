#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/Save/LocalSave.h"
#include "Korvo/Template/UserData/ExampleUser.h"
#include "Korvo/Template/UserData/ExampleUserAttendance.h"
#include "Korvo/Template/UserData/ExampleUserBattlePass.h"
#include "Korvo/Template/UserData/ExampleUserOption.h"
#include "Korvo/Template/UserData/ExampleUserSystem.h"

namespace Korvo::UserData
{

/// The template user data: five records, also held by key in `datas` ("system", "user",
/// "attendances", "battlepass", "option", in that order), saved together as one enciphered
/// file of the data folder. Changes stay in memory until Save.
///
/// Loading never loses what is stored: a record the file lacks starts from its defaults, a
/// damaged file is set aside by the save file (and the defaults serve), and text from outside
/// (FromJson) replaces nothing unless it is whole and sound.
class ExampleUserDatas
{
public:
	using Entry = std::pair<std::string, std::shared_ptr<IUserData>>;
	static constexpr const char* FILE_VERSION = "1";
	static constexpr const char* KEY_SYSTEM = "system";
	static constexpr const char* KEY_USER = "user";
	static constexpr const char* KEY_ATTENDANCES = "attendances";
	static constexpr const char* KEY_BATTLEPASS = "battlepass";
	static constexpr const char* KEY_OPTION = "option";

	std::shared_ptr<ExampleUserSystem> system;
	std::shared_ptr<ExampleUser> user;
	std::shared_ptr<ExampleUserAttendance> attendances;
	std::shared_ptr<ExampleUserBattlePass> battlepass;
	std::shared_ptr<ExampleUserOption> option;

	std::vector<Entry> datas;
	LocalSave local;

	virtual ~ExampleUserDatas() = default;

	/// The file name, from the preferences asset (read on first use).
	static const std::string& FILE_NAME();

	/// Puts `record` under `key` (replacing what was there); null is ignored. Returns the record.
	template <typename T> std::shared_ptr<T> SetData(const std::string& key, std::shared_ptr<T> record)
	{
		if (!record)
			return nullptr;
		if (std::shared_ptr<IUserData>* slot = Slot(key))
			*slot = record;
		else
			datas.emplace_back(key, record);
		return record;
	}
	/// The record under `key` when it is a T; else null.
	template <typename T> std::shared_ptr<T> GetData(const std::string& key) const
	{
		const std::shared_ptr<IUserData>* slot = const_cast<ExampleUserDatas*>(this)->Slot(key);
		return slot ? std::dynamic_pointer_cast<T>(*slot) : nullptr;
	}
	/// The record under `key`; null when there is none.
	std::shared_ptr<IUserData> operator[](const std::string& key) const { return GetData<IUserData>(key); }

	virtual void Initialize();
	virtual void Start();
	/// Takes the records of `other` for every key of this container; absent ones change nothing.
	virtual void SetData(const std::vector<Entry>& other);
	virtual void SetData(ExampleUserDatas& other);
	/// Takes copies of the values of another device's data: progress, options, attendance and
	/// battle pass; this device's system record and cloud time stay.
	virtual void Import(const std::vector<Entry>& other);
	virtual void Import(ExampleUserDatas& other);
	virtual void OnVersionProcess(const std::string& prevVersion, const std::string& currentVersion);
	virtual void OnNewDay();
	/// When `now` falls on a later local day than the last opening, runs OnNewDay and saves;
	/// whether it did. The first opening only notes its day; a clock set back changes nothing.
	bool CheckNewDay(DateTime now);
	/// CheckNewDay as of the device's clock now.
	bool CheckNewDay();
	virtual void Print();
	virtual std::string ToJson() const;
	/// Imports the data of a JSON text (a cloud copy, say). A text that is no JSON, lacks a
	/// record or holds impossible values is refused with a log line naming the problem, and the
	/// local data stays as it was; whether it was imported.
	virtual bool FromJson(const std::string& text);

	/// Makes the records, then loads the file, or gives every record its defaults on a first start.
	void Open();
	bool Save();
	/// Takes the records of the file again; without a readable file everything stays.
	bool Load();
	/// New, uninitialised records under their keys.
	void CreateDatas();
	/// The typed records into the dictionary.
	void ToDatas();
	void OpenLoad();
	void ForEachData(const std::function<void(IUserData&)>& action) const;
	void ForEachData(const std::function<void(const std::string&, IUserData&)>& action) const;

private:
	std::shared_ptr<IUserData>* Slot(const std::string& key);
	/// Sets the typed field of `key` to `record` when it is of the field's type.
	void SetField(const std::string& key, const std::shared_ptr<IUserData>& record);
};

void to_json(nlohmann::ordered_json& json, const ExampleUserDatas& userDatas);
/// Fills the records the JSON holds; a record it lacks stays null.
void from_json(const nlohmann::ordered_json& json, ExampleUserDatas& userDatas);

} // namespace Korvo::UserData
