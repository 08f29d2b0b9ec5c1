#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/EngineTypes.h"
#include "engine/Runtime.h"

/// Starts every test on an empty runtime, with the engine's types registered, and leaves none behind.
class EngineTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Engine::EngineTypes::Register();
		Engine::Runtime::Instance().Reset();
	}
	void TearDown() override { Engine::Application::Instance().Shutdown(); }

	static void Frames(int count, double delta = Engine::Application::kHeadlessFrameTime)
	{
		for (int i = 0; i < count; ++i)
			Engine::Application::Instance().RunFrame(delta);
	}
};
