#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Korvo/Save/LocalSave.h"
#include "Korvo/Save/SerializableDictionary.h"
#include "game/flow/save/IUserData.h"
#include "game/flow/save/UserGame.h"

/// The per-user data of the game: named entries that share one life cycle (initialise, start,
/// daily start, patch by data version), kept in the enciphered save file "user.dat" with the
/// program's version as its version text. The only entry is "game".
///
/// The saved form is the JSON object {"game": {...}}. A file that cannot be loaded is reported
/// and kept (see Korvo::LocalSave); the container then starts as on a first start.
class UserData
{
public:
	using Entries = Korvo::SerializeDictionaryString<std::shared_ptr<IUserData>>;

	static constexpr const char* FILE_NAME = "user.dat";
	static constexpr const char* GAME_KEY = "game";
	/// The program's version text.
	static const std::string& FILE_VERSION();

	/// Makes a fresh "game", opens the save file and loads it when it is there (false: nothing new
	/// is needed); otherwise initialises every entry (true: a new file is needed).
	bool Open();
	/// After a load, brings every entry up to date from the file's version text.
	void Patch();
	/// The version text of the file.
	std::string GetDataVersion() const;

	/// The step on every entry, in the order they were added.
	void Initialize();
	void Start();
	/// StartDay on every entry that is an IDay.
	void StartDay();

	/// Writes the container; false (logged) when it was not written.
	bool Save();
	/// Reads the file again and merges it; false when nothing was loaded.
	bool Load();
	void Delete();
	std::string ToJson() const;

	/// For every entry name of this container, the other's entry of that name replaces it when it
	/// is there, not null and of the same type; then `game` is read from the entries again.
	void SetData(const Entries& other);
	/// The same with another container's entries, its `game` stored among them first.
	void SetData(const UserData& other);
	/// Stores a non-null entry under the name and returns it; a null one changes nothing.
	template <class T> std::shared_ptr<T> SetData(const std::string& name, std::shared_ptr<T> entry)
	{
		if (entry)
			Store(name, entry);
		return entry;
	}
	/// Merges the container the JSON text converts to.
	void Import(std::string_view json);
	void Import(const UserData& other) { SetData(other); }
	/// The container of a JSON text or object; nothing for empty text, "{}" or (logged) a text that
	/// is no container.
	static std::optional<UserData> ToData(std::string_view json) { return TryConvert(json); }
	static std::optional<UserData> ToData(const nlohmann::ordered_json& json);
	static std::optional<UserData> TryConvert(std::string_view json);

	/// The entry as a T; null when there is none or it is of another type.
	template <class T> std::shared_ptr<T> GetData(std::string_view name) const
	{
		const std::shared_ptr<IUserData>* entry = m_Dictionary.Find(name);
		return entry ? std::dynamic_pointer_cast<T>(*entry) : nullptr;
	}
	/// Calls the action for every entry that is a T.
	template <class T, class Action> void LoopWith(Action action) const
	{
		for (const auto& [name, entry] : m_Dictionary)
			if (const std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(entry))
				action(*typed);
	}
	/// A fresh `game`, stored under "game".
	void CreateData();

	const Entries& Dictionary() const { return m_Dictionary; }

	std::shared_ptr<UserGame> game;
	/// The file was there and loaded at Open.
	bool openLoad = false;

private:
	bool OpenLoad();
	void Store(const std::string& name, std::shared_ptr<IUserData> entry);

	Entries m_Dictionary;
	Korvo::LocalSave m_LocalSave;
};

void to_json(nlohmann::ordered_json& json, const UserData& data);
/// Reads "game" (absent or null: none); throws for a value that is no object.
void from_json(const nlohmann::ordered_json& json, UserData& data);
