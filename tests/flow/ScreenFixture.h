#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "Korvo/DB/TableRowCodec.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/run/GameRunBridge.h"

/// The game's bridge with the room being played chosen by the test.
class RoomBridge : public GameRunBridge
{
public:
	const Korvo::Table::TableRoomData* CurrentRoom() const override { return room; }

	const Korvo::Table::TableRoomData* room = nullptr;
};

/// The "Game" scene on an offscreen phone display (540 x 960), with the test choosing the
/// current room, worked by scripted clicks.
class ScreenTest : public OffscreenFlowTest
{
protected:
	void SetUp() override
	{
		OffscreenFlowTest::SetUp();
		auto installed = std::make_unique<RoomBridge>();
		bridge = installed.get();
		IRunBridge::Install(std::move(installed));
	}
	void TearDown() override
	{
		IRunBridge::Install(nullptr);
		OffscreenFlowTest::TearDown();
	}

	/// Loads the scene and starts a game in it, as every load does.
	void StartGame()
	{
		ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();
	}

	/// The middle of a UI element in screen pixels from the bottom-left (screen canvases only).
	static Engine::Vector2 Centre(const Engine::Component* widget)
	{
		const auto* rect = static_cast<const Engine::RectTransform*>(widget->GetTransform());
		const auto corners = rect->GetWorldCorners();
		return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
	}
	/// Clicks the middle of a widget, then runs a few frames (one first, so that a screen opened
	/// in this frame has been laid out on the canvas).
	static void Click(const Engine::Component* widget)
	{
		Frames(1);
		auto script = std::make_shared<Engine::ScriptedInput>();
		Engine::Input::Instance().SetSource(script);
		script->Click(Centre(widget), 0.0);
		Frames(3);
	}

	/// The frame as it is now; kept as docs/screenshots/<name>.png when KORVO_SCREENSHOTS names
	/// the folder to keep it in.
	static std::shared_ptr<Engine::Bitmap> Screen(const std::string& name)
	{
		auto frame = Engine::Display::Instance().Capture();
		if (const char* folder = std::getenv("KORVO_SCREENSHOTS"); frame && folder && *folder)
			frame->SavePng(std::filesystem::path(folder) / (name + ".png"));
		return frame;
	}

	/// A copy of a table row with some columns changed (`changes` holds them by name, and may
	/// give a new "key").
	template <typename Row> static Row Variant(const Row& base, const nlohmann::ordered_json& changes)
	{
		nlohmann::ordered_json json = Korvo::Table::TableRowCodec<Row>::ToJson(base);
		for (const auto& [name, value] : changes.items())
			json[name] = value;
		Row row;
		Korvo::Table::TableErrors errors;
		EXPECT_TRUE(Korvo::Table::TableRowCodec<Row>::FromJson(row, json, errors)) << errors.Text();
		row.Initialize();
		return row;
	}

	RoomBridge* bridge = nullptr;
};
