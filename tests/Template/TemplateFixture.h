#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/EventMessageManager.h"
#include "Korvo/Template/Popups/ExampleUIHooks.h"
#include "Korvo/Template/Popups/ExampleUIPopupMessages.h"
#include "Korvo/UI/BaseUIState.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace TemplateSupport
{
/// The screen the template popups open on: it opens the popup of every open message, as the
/// demo's running screen does.
class PopupScreen : public Korvo::BaseUIState
{
public:
	/// The names of the messages it heard, in order.
	std::vector<std::string> heard;

	void OnEvent(EventMessage& msg) override
	{
		heard.push_back(msg.Msg());
		Korvo::BaseUIState::OnEvent(msg);
		if (const Korvo::StateClass state = Korvo::UI::ExampleUIPopupMessages::StateFor(msg.Msg()))
			AddPopup(state, msg.InParams());
	}
};
} // namespace TemplateSupport

/// An empty runtime with the shipped resources, a screen that opens template popups, and a
/// canvas the popups go under.
class TemplateTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		root = Engine::Canvas::Create("PopupRoot")->GetTransform();
		Engine::Ref<Engine::Transform> popupRoot = root;
		Korvo::UI::ExampleUIHooks::SetPopupRoot([popupRoot] { return popupRoot.Get(); });
		screen = Korvo::UIStateManager::Instance()->SetNextStateImmediately<TemplateSupport::PopupScreen>();
	}
	void TearDown() override
	{
		EngineTest::TearDown();
		Korvo::UI::ExampleUIHooks::Reset();
		Korvo::EventMessageManager::Instance()->Clear();
	}

	/// A template whose root holds a view of class TView and nothing else.
	template <typename TView> static void RegisterBareView(const std::string& templateName)
	{
		Engine::Templates::RegisterBuilder("Prefab/Template/" + templateName,
		                                   [templateName](Engine::Transform* parent)
		                                   {
			                                   auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(
			                                       templateName, parent);
			                                   object->AddComponent<TView>();
			                                   return object;
		                                   });
	}
	/// The popup on top of the screen, as popup state S (null when it is another or none).
	template <typename S> std::shared_ptr<S> Top() const { return std::dynamic_pointer_cast<S>(screen->CurPopup()); }

	std::shared_ptr<TemplateSupport::PopupScreen> screen;
	Engine::Transform* root = nullptr;
};

/// The same on an offscreen phone display (540 x 960) with recorded audio.
class TemplatePlatformTest : public TemplateTest
{
protected:
	void SetUp() override
	{
		Engine::PlatformOptions options;
		options.display.mode = Engine::DisplayMode::Offscreen;
		options.display.width = 540;
		options.display.height = 960;
		options.audio = Engine::AudioMode::Recording;
		ASSERT_TRUE(Engine::Platform::Start(options));
		TemplateTest::SetUp();
	}
	void TearDown() override
	{
		TemplateTest::TearDown();
		Engine::Platform::Stop();
	}
};
