#pragma once

#include <memory>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

/// A headless platform per test: an offscreen display of 200 x 100 pixels, recorded audio, and
/// input from a script the test writes.
class PlatformTest : public EngineTest
{
protected:
	static constexpr int kWidth = 200;
	static constexpr int kHeight = 100;

	void SetUp() override
	{
		EngineTest::SetUp();
		Engine::PlatformOptions options;
		options.display.mode = Engine::DisplayMode::Offscreen;
		options.display.width = kWidth;
		options.display.height = kHeight;
		options.audio = Engine::AudioMode::Recording;
		ASSERT_TRUE(Engine::Platform::Start(options));
	}

	void TearDown() override
	{
		EngineTest::TearDown();
		Engine::Platform::Stop();
	}

	/// A fresh script, timed from now.
	Engine::ScriptedInput& Script()
	{
		auto script = std::make_shared<Engine::ScriptedInput>();
		Engine::Input::Instance().SetSource(script);
		return *script;
	}

	static Engine::RecordingAudioBackend& Recording() { return *Engine::AudioSystem::Instance().Recording(); }

	/// A UI element under `parent` at a fixed place and size (anchors and pivot at the centre).
	static Engine::RectTransform* Element(const char* name, Engine::Transform* parent, Engine::Vector2 position,
	                                      Engine::Vector2 size)
	{
		auto* rect = static_cast<Engine::RectTransform*>(
		    Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent)->GetTransform());
		rect->SetSizeDelta(size);
		rect->SetAnchoredPosition(position);
		return rect;
	}
};
