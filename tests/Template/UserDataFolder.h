/*
 * Points the storage at a data folder inside a temporary folder while an object lives, and takes
 * its resources from the source tree. On destruction it releases the user data and the table
 * before the earlier data folder comes back.
 */
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "Korvo/Template/Tables/ExampleTable.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/platform/Storage.h"

/// A data folder of the test's own for the template user data, with the shipped resources.
class UserDataFolder
{
public:
	UserDataFolder()
	{
		// Read before SetDataFolder replaces it, because the destructor needs it.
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
