/*
 * Keeps the user's entries in a dictionary, runs their life-cycle steps and moves them to and from
 * the save file and JSON text. Open creates a fresh entry, then either merges the loaded file into
 * it or initialises it; Patch acts only if that load worked. Loading and importing both end in
 * SetData, which reads `game` again from the dictionary so that the two stay the same object.
 */
#include "game/flow/save/UserData.h"

#include <stdexcept>
#include <typeinfo>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "game/flow/save/IDay.h"

const std::string& UserData::FILE_VERSION()
{
	return Engine::Application::Version();
}

bool UserData::Open()
{
	// Must come before the load: merging replaces only names this container already has, so
	// without "game" the loaded entry would be dropped.
	CreateData();
	const bool exists = m_LocalSave.Open(FILE_NAME, FILE_VERSION(), true);
	openLoad = exists && OpenLoad();
	if (openLoad)
		return false;
	Initialize();
	return true;
}

bool UserData::OpenLoad()
{
	std::string version, json;
	std::optional<UserData> loaded = m_LocalSave.Load<UserData>(version, json);
	if (!loaded)
		return false;
	SetData(*loaded);
	return true;
}

void UserData::Patch()
{
	// Data that was not loaded at Open is freshly initialised and has no older version to be
	// patched from.
	if (!openLoad)
		return;
	const std::string text = GetDataVersion();
	const std::optional<Version> version = Version::Parse(text);
	if (!version)
	{
		Engine::Log::Warning("save file " + m_LocalSave.FullPath().string() + ": its version text '" + text +
		                     "' is no version number, so its data is not patched");
		return;
	}
	for (const auto& [name, entry] : m_Dictionary)
		if (entry)
			entry->Patch(*version);
}

std::string UserData::GetDataVersion() const
{
	return m_LocalSave.LoadVersion();
}

void UserData::Initialize()
{
	for (const auto& [name, entry] : m_Dictionary)
		if (entry)
			entry->Initialize();
}

void UserData::Start()
{
	for (const auto& [name, entry] : m_Dictionary)
		if (entry)
			entry->Start();
}

void UserData::StartDay()
{
	LoopWith<IDay>([](IDay& day) { day.StartDay(); });
}

bool UserData::Save()
{
	return m_LocalSave.Save(*this);
}

bool UserData::Load()
{
	std::optional<UserData> loaded = m_LocalSave.Load<UserData>();
	if (!loaded)
		return false;
	SetData(*loaded);
	return true;
}

void UserData::Delete()
{
	m_LocalSave.DeleteData();
}

std::string UserData::ToJson() const
{
	return Korvo::JsonConvertHelper::SerializeObject(*this);
}

void UserData::SetData(const Entries& other)
{
	for (auto& [name, entry] : m_Dictionary)
	{
		const std::shared_ptr<IUserData>* replacement = other.Find(name);
		if (!replacement || !*replacement)
			continue;
		const IUserData* current = entry.get();
		const IUserData& incoming = **replacement;
		// Exact types are compared, so even a derived class is refused; a null current entry
		// accepts any type.
		if (current && typeid(incoming) != typeid(*current))
		{
			Engine::Log::Warning("user data entry '" + name + "' is not replaced by an entry of another type");
			continue;
		}
		entry = *replacement;
	}
	game = GetData<UserGame>(GAME_KEY);
}

void UserData::SetData(const UserData& other)
{
	Entries entries = other.m_Dictionary;
	// from_json fills only `game`, not the dictionary, so it is added here to a copy. A null
	// `game` is skipped by the merge and the current entry stays.
	entries.Set(GAME_KEY, other.game);
	SetData(entries);
}

void UserData::Import(std::string_view json)
{
	if (const std::optional<UserData> other = TryConvert(json))
		SetData(*other);
}

std::optional<UserData> UserData::ToData(const nlohmann::ordered_json& json)
{
	// Indent -1 gives compact text, so an empty object becomes exactly "{}", which TryConvert
	// takes as nothing. The replace handler substitutes invalid UTF-8 where the default would
	// throw, outside TryConvert's catch.
	return TryConvert(json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::optional<UserData> UserData::TryConvert(std::string_view json)
{
	if (json.empty() || json == "{}")
		return std::nullopt;
	try
	{
		return Korvo::JsonConvertHelper::DeserializeObject<UserData>(json);
	}
	catch (const std::exception& problem)
	{
		Engine::Log::Error(std::string("user data cannot be read from its JSON text: ") + problem.what());
		return std::nullopt;
	}
}

void UserData::CreateData()
{
	Store(GAME_KEY, std::make_shared<UserGame>());
}

void UserData::Store(const std::string& name, std::shared_ptr<IUserData> entry)
{
	m_Dictionary.Set(name, std::move(entry));
	if (name == GAME_KEY)
		game = GetData<UserGame>(GAME_KEY);
}

void to_json(nlohmann::ordered_json& json, const UserData& data)
{
	json = nlohmann::ordered_json::object();
	// Only `game` is written; entries stored under other names do not reach the JSON.
	json[UserData::GAME_KEY] = data.game ? nlohmann::ordered_json(*data.game) : nlohmann::ordered_json(nullptr);
}

void from_json(const nlohmann::ordered_json& json, UserData& data)
{
	if (!json.is_object())
		throw std::invalid_argument(std::string("user data is ") + json.type_name() + ", not an object");
	data.game.reset();
	if (const auto member = json.find(UserData::GAME_KEY); member != json.end() && !member->is_null())
		data.game = std::make_shared<UserGame>(member->get<UserGame>());
}
