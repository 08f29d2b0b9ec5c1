#pragma once

#include <gtest/gtest.h>

#include "Korvo/DB/Table.h"
#include "engine/Resources.h"

/// A test on the game's own tables, loaded fresh from the shipped resources and dropped after.
class ShippedTablesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		Korvo::Table::Table::Unload();
		Korvo::Table::Table::Init();
	}
	void TearDown() override { Korvo::Table::Table::Unload(); }
};
