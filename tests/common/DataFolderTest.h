#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/platform/Storage.h"

/// A test that saves into a data folder of its own and puts back the folder and the shipped
/// resources afterwards.
class DataFolderTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_oldFolder = Engine::Storage::DataFolder();
		ASSERT_TRUE(Engine::Storage::SetDataFolder(folder / "data"));
	}
	void TearDown() override
	{
		Engine::Storage::SetDataFolder(m_oldFolder);
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	}

	std::filesystem::path DataFile(const std::string& name) const { return Engine::Storage::DataFolder() / name; }
	/// The bytes of a data file, "<none>" when it cannot be read.
	std::string Bytes(const std::string& name) const
	{
		return Engine::Storage::ReadAll(DataFile(name)).value_or("<none>");
	}

	TempFolder folder;

private:
	std::filesystem::path m_oldFolder;
};
