#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/Runtime.h"
#include "engine/TempFolder.h"
#include "engine/math/Random.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SocialClient.h"
#include "engine/platform/Storage.h"
#include "game/flow/analytics/Analytics/Time.h"
#include "game/flow/analytics/ILogEventModule.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LogEventData.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/app/AppLaunch.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/app/Title.h"

/// What reached an analytics module: events and user properties in the order they came.
struct Sent
{
	std::string kind; // "event" or "user_property"
	std::string name;
	std::vector<Engine::AnalyticsParameter> params;
};

namespace Engine
{
inline bool operator==(const AnalyticsParameter& a, const AnalyticsParameter& b)
{
	return a.name == b.name && a.value == b.value;
}

inline void PrintTo(const AnalyticsParameter& parameter, std::ostream* out)
{
	*out << parameter.name << "=";
	std::visit([&](const auto& value) { *out << ::testing::PrintToString(value); }, parameter.value);
}
} // namespace Engine

class Recorder : public ILogEventModule
{
public:
	void LogEvent(const LogEventData& logData) override
	{
		Sent sent{"event", logData.Name(), {}};
		for (const auto& parameter : logData.GetParams())
			sent.params.push_back({parameter->Name(), parameter->Variant()});
		entries.push_back(std::move(sent));
	}
	void UpdateProperty(std::string_view propertyName, std::string_view value) override
	{
		entries.push_back({"user_property", std::string(propertyName), {{"value", std::string(value)}}});
	}

	/// The names of what was sent, events and properties alike.
	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for (const Sent& sent : entries)
			names.push_back(sent.name);
		return names;
	}
	int Count(std::string_view name) const
	{
		int count = 0;
		for (const Sent& sent : entries)
			count += sent.name == name;
		return count;
	}

	std::vector<Sent> entries;
};

/// Each test starts as a fresh process on a fresh device: its own data folder and preferences,
/// no analytics modules, the service client and the clocks as at start-up.
class FlowTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		StartProcess();
		ASSERT_TRUE(Engine::Storage::SetDataFolder(folder.Path()));
		ASSERT_TRUE(Engine::Preferences::Open(folder / "preferences.db"));
	}
	void TearDown() override
	{
		EndProcess();
		Engine::Preferences::Close();
	}

	/// An offscreen display of a phone's shape, recorded audio: the game scene without a window.
	static bool StartOffscreenPlatform(int width = 540, int height = 960)
	{
		Engine::PlatformOptions options;
		options.display.mode = Engine::DisplayMode::Offscreen;
		options.display.width = width;
		options.display.height = height;
		options.audio = Engine::AudioMode::Recording;
		return Engine::Platform::Start(options);
	}

	static constexpr uint64_t kSeed = 1;

	/// What a new process starts with.
	static void StartProcess()
	{
		Engine::Runtime::Instance().Reset();
		Engine::MainThread::Clear();
		LogEventSystem::Release();
		LogEventSystem::Initialize({});
		LOG::SetRunValueSources({}, {});
		AppLaunch::TEST_ENABLED = false;
		AppLaunch::testModeRequested = false;
		Analytics::Time::SetOffset(0.0f);
		Title::serviceWaitSeconds = 10.0;
		// Seeded as a run with --seed is, so that a test plays the same fight every time.
		Engine::Random::InitState(kSeed);
	}
	/// What the end of a process does, as the program runner does it.
	static void EndProcess()
	{
		Engine::Application::Instance().Shutdown();
		Engine::AnalyticsClient::SetProbe({});
		Engine::MainThread::SetFrameWait(Engine::MainThread::kDefaultFrameWait);
	}

	static void Frames(int count)
	{
		for (int i = 0; i < count; ++i)
			Engine::Application::Instance().RunFrame(Engine::Application::kHeadlessFrameTime);
	}

	/// A recorder added to the pipeline with the game's words for booleans.
	Recorder& Record()
	{
		LogEventSystem::Initialize({"YES", "NO"});
		auto recorder = std::make_shared<Recorder>();
		LogEventSystem::AddModule(recorder);
		m_recorders.push_back(recorder);
		return *recorder;
	}

	/// Every record of the data folder's analytics file, in order.
	std::vector<nlohmann::json> AnalyticsFile() const
	{
		std::vector<nlohmann::json> records;
		std::ifstream file(folder / "analytics.jsonl");
		for (std::string line; std::getline(file, line);)
			records.push_back(nlohmann::json::parse(line));
		return records;
	}

	TempFolder folder;

private:
	std::vector<std::shared_ptr<Recorder>> m_recorders;
};

/// A fresh process with an offscreen phone display, the tables' start-up load and the game's scenes registered.
class OffscreenFlowTest : public FlowTest
{
protected:
	void SetUp() override
	{
		FlowTest::SetUp();
		ASSERT_TRUE(StartOffscreenPlatform());
		Korvo::Table::Table::Init();
		GameScenes::Register();
	}
	void TearDown() override
	{
		FlowTest::TearDown();
		Engine::Platform::Stop();
	}
};
