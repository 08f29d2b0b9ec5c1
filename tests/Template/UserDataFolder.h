#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "Korvo/Template/ExampleTable.h"
#include "Korvo/Template/ExampleUserDataManager.h"
#include "engine/Resources.h"
#include "engine/Storage.h"
#include "engine/TempFolder.h"

/// A data folder of the test's own for the template user data, with the shipped resources.
class UserDataFolder
{
public:
	UserDataFolder()
	{
		m_oldFolder = Engine::Storage::DataFolder();
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		EXPECT_TRUE(Engine::Storage::SetDataFolder(m_folder.Path() / "data"));
	}
	~UserDataFolder()
	{
		Korvo::UserData::ExampleUserDataManager::Release();
		Korvo::Table::ExampleTable::Unload();
		Engine::Storage::SetDataFolder(m_oldFolder);
	}
	std::filesystem::path File() const { return Engine::Storage::DataFolder() / "UserData"; }

private:
	TempFolder m_folder;
	std::filesystem::path m_oldFolder;
};
