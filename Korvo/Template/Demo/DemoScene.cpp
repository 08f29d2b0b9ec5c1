/*
 * Builds the demo scene and its spawnable templates in code and registers them under the paths
 * they are loaded by. DemoScene::Register runs first and hands BuildScene and the template
 * builders to the engine as callbacks. BuildScene makes the canvas and its layers, lets BuildLobby
 * fill the canvas layer with header, tab panels and tab bar, and adds the UI manager afterwards
 * because it searches for the finished root. The builders share UISampleView and UIRootSample:
 * widgets are stored in their fields as they are made, and later steps read some of them back.
 */
#include "Korvo/Template/Demo/DemoScene.h"

#include <array>
#include <functional>
#include <string>

#include "Korvo/Core/KorvoTypes.h"
#include "Korvo/DB/KorvoUserContextAdmin.h"
#include "Korvo/Pool/Pool.h"
#include "Korvo/Template/Demo/DemoArt.h"
#include "Korvo/Template/Demo/DemoPalette.h"
#include "Korvo/Template/Demo/DemoSamples.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExamplePoolManager.h"
#include "Korvo/Template/Demo/ExampleUIManager.h"
#include "Korvo/Template/Demo/ExampleUIToastText.h"
#include "Korvo/Template/Demo/StartDemo.h"
#include "Korvo/Template/Demo/UIAttendancePopup.h"
#include "Korvo/Template/Demo/UIPopupManager_NonFramework.h"
#include "Korvo/Template/Demo/UISampleTabStates.h"
#include "Korvo/Template/Demo/UISampleToastView.h"
#include "Korvo/Template/Options/ExampleUIOptionTemplates.h"
#include "Korvo/Template/Popups/ExampleUIMenuTab.h"
#include "Korvo/Template/Popups/ExampleUITemplates.h"
#include "Korvo/UI/UIBaseMenuTab.h"
#include "Korvo/UI/UISelectorGroupMenuTab.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIBuilder.h"

namespace Korvo::Demo
{

using Engine::Color;
using Engine::RectTransform;
using Engine::Transform;
using Engine::UIBuilder;

using namespace DemoPalette;

namespace
{
constexpr float kHeaderHeight = 200.0f;
constexpr float kTabBarHeight = 180.0f;

// Fills the parent except for `top` units above and `bottom` units below. The negative size
// shrinks the stretched rectangle and the offset moves its centre: 200 and 180 give a size of -380
// and a centre at -10, so in a parent 1920 high the band runs from 760 to -780 about the middle.
UIBuilder::Place Band(float top, float bottom)
{
	UIBuilder::Place place = UIBuilder::Stretch();
	place.position = {0.0f, (bottom - top) * 0.5f};
	place.size = {0.0f, -(top + bottom)};
	return place;
}

// A strip across the parent's full width, held to its top edge with `anchorY` 1 or its bottom edge
// with 0. The pivot uses the same value as the anchors, so the height grows inwards from that edge
// instead of straddling it.
UIBuilder::Place Edge(float anchorY, float height)
{
	UIBuilder::Place place;
	place.anchorMin = {0.0f, anchorY};
	place.anchorMax = {1.0f, anchorY};
	place.pivot = {0.5f, anchorY};
	place.size = {0.0f, height};
	return place;
}

RectTransform* Layer(const char* name, Transform* parent)
{
	return UIBuilder::Rect(name, parent, UIBuilder::Stretch());
}

/// A caption over a value in the header; the value label is returned.
Engine::Text* Stat(Transform* header, float x, std::string caption, std::string value)
{
	// `x` is a fraction of the header's width. The caption also names the box, so it is passed
	// here before the next call moves it away.
	Transform* box = UIBuilder::Rect(caption, header, UIBuilder::At({x, 0.5f}, {0.0f, 0.0f}, {240.0f, 160.0f}));
	UIBuilder::Label("Caption", box, UIBuilder::At({0.0f, 40.0f}, {240.0f, 60.0f}), std::move(caption), 34.0f, kMuted,
	                 Engine::TextAnchor::MiddleCenter, Engine::Font::Style::Regular);
	return UIBuilder::Label("Value", box, UIBuilder::At({0.0f, -25.0f}, {240.0f, 80.0f}), std::move(value), 52.0f,
	                        Color::White());
}

// Stores the four value labels in the view, so the start texts can be replaced through its fields.
// The centres lie 0.24 of the width apart and the boxes are 240 wide, so neighbours touch at a
// header width of 1000 and overlap below that.
void BuildHeader(Transform* parent, UISampleView& view)
{
	Transform* header = UIBuilder::Panel("Header", parent, Edge(1.0f, kHeaderHeight), kBar)->GetTransform();
	view.textUserLevel = Stat(header, 0.14f, "LEVEL", "1");
	view.textUserExp = Stat(header, 0.38f, "EXP", "0 / 100");
	view.textGold = Stat(header, 0.62f, "GOLD", "0");
	view.textGem = Stat(header, 0.86f, "GEM", "0");
}

// Gives each tab a canvas of its own under `content`, stretched to its full area by the corner
// anchors and zero offsets. `tab` counts from 1 and only goes into the object's name.
template <typename TView> TView* TabPanel(Transform* content, int tab)
{
	Engine::Canvas* canvas = Engine::Canvas::Create("UISample" + std::to_string(tab) + "View",
	                                                Engine::Canvas::RenderMode::ScreenSpace, content);
	RectTransform* rect = canvas->GetRectTransform();
	rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
	rect->SetOffsetMin({0.0f, 0.0f});
	rect->SetOffsetMax({0.0f, 0.0f});
	// Every panel starts hidden, so nothing of a tab is drawn until its canvas is enabled.
	canvas->SetEnabled(false);
	auto* view = canvas->GetGameObject()->AddComponent<TView>();
	view->Canvas = canvas;
	return view;
}

// Lays the entries out in two columns, filling each row from left to right, and binds each button
// to a member function of the view. A new entry needs the array size raised as well.
void BuildSampleButtons(UISample3View& view)
{
	struct Entry
	{
		const char* caption;
		void (UISample3View::*handler)();
	};
	static const std::array<Entry, 14> entries{{
	    {"ATTENDANCE", &UISample3View::OnAttendanceClick},
	    {"TOAST", &UISample3View::OnToast},
	    {"ALERT", &UISample3View::OnAlertClick},
	    {"RATING", &UISample3View::OnRatingUsClick},
	    {"TERMS", &UISample3View::OnTermsAgreeUsClick},
	    {"NETWORK", &UISample3View::OnNetworkCheckClick},
	    {"REWARD", &UISample3View::OnRewardSingleClick},
	    {"MULTI REWARD", &UISample3View::OnRewardMultiClick},
	    {"BATTLE PASS", &UISample3View::OnBattlePassClick},
	    {"TRACKING", &UISample3View::OnAttPromptClick},
	    {"OPTIONS", &UISample3View::OnSettingClick},
	    {"CLOUD", &UISample3View::OnCloudDataClick},
	    {"LANGUAGE", &UISample3View::OnLanguageClick},
	    {"PLAIN ATTENDANCE", &UISample3View::OnAttendanceClick_NonFrameWork},
	}};
	Transform* panel = view.GetTransform();
	view.testText = UIBuilder::Label("TestText", panel, UIBuilder::At({0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 100.0f}),
	                                 "TEMPLATE POPUPS", 48.0f, kMuted);
	for (size_t i = 0; i < entries.size(); ++i)
	{
		// Even indices go left and odd ones right, and the integer division gives both the same
		// row. Entry 5, "NETWORK", lands at x 235 and y 560 - 2 * 175 = 210; the last one, 13, at
		// y -490.
		const float x = i % 2 == 0 ? -235.0f : 235.0f;
		const float y = 560.0f - static_cast<float>(i / 2) * 175.0f;
		// The click handler holds a Ref instead of the raw view pointer, so it can test whether
		// the view still exists before it calls the member function.
		Engine::Ref<UISample3View> ref(&view);
		const auto handler = entries[i].handler;
		DemoSamples::Button(entries[i].caption, panel, UIBuilder::At({x, y}, {440.0f, 140.0f}), entries[i].caption,
		                    [ref, handler]
		                    {
			                    if (ref)
				                    (ref.Get()->*handler)();
		                    });
	}
}

// Builds the selector group, its highlight and one transparent button per tab. The group and the
// tabs are stored in the view, whose `toggleTabs` needs room for kTabCount entries.
void BuildTabBar(Transform* parent, UISampleView& view)
{
	Engine::Image* bar = UIBuilder::Panel("TabBar", parent, Edge(0.0f, kTabBarHeight), kBar);
	auto* group = bar->GetGameObject()->AddComponent<UI::UISelectorGroupMenuTab>();
	group->minAnchorXRate = 0.8f;
	view.toggleGroup = group;
	// Made before the tab buttons, so it precedes them among the bar's children.
	Engine::Image* highlight =
	    UIBuilder::Panel("Highlight", bar->GetTransform(), UIBuilder::Stretch(), kAccent, "Panel");
	group->rtForgroundImage = static_cast<RectTransform*>(highlight->GetTransform());
	for (int i = 0; i < UISampleView::kTabCount; ++i)
	{
		// Names and captions count from 1, while the click and the slot in `toggleTabs` use the
		// index from 0: "Tab3" calls OnClick(2) and sits in slot 2.
		const std::string number = std::to_string(i + 1);
		Engine::Button* face = UIBuilder::Button("Tab" + number, bar->GetTransform(), UIBuilder::Stretch(), "", 10.0f,
		                                         {0.0f, 0.0f, 0.0f, 0.0f});
		auto* tab = face->GetGameObject()->AddComponent<UI::ExampleUIMenuTab>();
		tab->rectIcon = UIBuilder::Rect("Icon", face->GetTransform(), UIBuilder::Stretch());
		UIBuilder::Label("Number", tab->rectIcon.Get(), UIBuilder::Stretch(), number, 56.0f, Color::White());
		tab->textName =
		    UIBuilder::Label("Name", face->GetTransform(), UIBuilder::At({0.5f, 0.0f}, {0.0f, 30.0f}, {200.0f, 40.0f}),
		                     "TAB " + number, 28.0f, kMuted);
		Engine::Ref<UI::ExampleUIMenuTab> target = tab;
		face->onClick.AddListener(
		    [target, i]
		    {
			    if (target)
				    target->OnClick(i);
		    });
		view.toggleTabs[static_cast<size_t>(i)] = tab;
	}
}

// Stores the view and the content area in the root, then builds the panels before their contents,
// since the sample builders below read the panels back from `viewSamples`. Panel numbers run one
// ahead of the slots: UISample1View is in slot 0.
void BuildLobby(Transform* canvasRoot, UIRootSample& root)
{
	UIBuilder::Panel("Background", canvasRoot, UIBuilder::Stretch(), kBackground);
	RectTransform* lobby = Layer("UISampleView", canvasRoot);
	auto* view = lobby->GetGameObject()->AddComponent<UISampleView>();
	root.UISampleView = view;
	BuildHeader(lobby, *view);
	RectTransform* content = UIBuilder::Rect("Content", lobby, Band(kHeaderHeight, kTabBarHeight));
	// The mask clips the tab panels to the band between header and tab bar.
	content->GetGameObject()->AddComponent<Engine::RectMask>();
	root.UISampleStateRoot = content;
	view->viewSamples[0] = TabPanel<UISample1View>(content, 1);
	view->viewSamples[1] = TabPanel<UISample2View>(content, 2);
	// The typed pointer is kept because BuildSampleButtons binds handlers that belong to
	// UISample3View itself.
	auto* third = TabPanel<UISample3View>(content, 3);
	view->viewSamples[2] = third;
	view->viewSamples[3] = TabPanel<UISample4View>(content, 4);
	view->viewSamples[4] = TabPanel<UISample5View>(content, 5);
	DemoSamples::BuildSoundTab(view->viewSamples[0]->GetTransform());
	DemoSamples::BuildSequencerTab(view->viewSamples[1]->GetTransform());
	BuildSampleButtons(*third);
	DemoSamples::BuildSaveTab(view->viewSamples[3]->GetTransform());
	DemoSamples::BuildComponentsTab(view->viewSamples[4]->GetTransform());
	BuildTabBar(lobby, *view);
}

void BuildScene()
{
	Engine::Canvas* canvas = Engine::Canvas::Create("UIRoot");
	canvas->scaleMode = Engine::Canvas::ScaleMode::ScaleWithScreenSize;
	auto* root = canvas->GetGameObject()->AddComponent<UIRootSample>();
	Transform* top = canvas->GetTransform();
	// The layers are stored in the root's fields, through which ExampleUIManager hands them out. A
	// layer left unset here would reach its callers as null.
	root->UICanvasRoot = Layer("UICanvasRoot", top);
	root->UIPopupRoot = Layer("UIPopupRoot", top);
	root->UIEffectRoot = Layer("UIEffectRoot", top);
	root->UIToastRoot = Layer("UIToastRoot", top);
	root->UIPopoverRoot = Layer("UIPopoverRoot", top);
	BuildLobby(root->UICanvasRoot.Get(), *root);
	DemoSamples::BuildSoundManager();
	// Must follow the root: when this manager wakes it searches the scene for a UIRootSample, and
	// logs an error and has no layers if there is none.
	Engine::GameObject::Create("UIManager")->AddComponent<ExampleUIManager>();
	Engine::GameObject::Create("UIPopupManager_NonFramework")->AddComponent<UIPopupManager_NonFramework>();
	Engine::GameObject::Create("StartDemo")->AddComponent<StartDemo>();
}

Engine::GameObject* BuildToastLayer(Transform* parent)
{
	RectTransform* layer = UIBuilder::Rect(UISampleToastView::kPoolName, parent, UIBuilder::Stretch());
	layer->GetGameObject()->AddComponent<UISampleToastView>();
	return layer->GetGameObject();
}

// Template of a single toast. The component gets its rectangle, group and label assigned here, and
// the label starts empty because the text comes with each show.
Engine::GameObject* BuildToast(Transform* parent)
{
	RectTransform* rect = UIBuilder::Rect(UISampleToastView::kToastName, parent,
	                                      UIBuilder::At({0.0f, 0.0f}, {ExampleUIToastText::kWidth, 100.0f}));
	auto* toast = rect->GetGameObject()->AddComponent<ExampleUIToastText>();
	toast->rectTransform = rect;
	// The group sits on the toast's own object, above both the back panel and the text, so one
	// alpha value fades them together.
	toast->CanvasGroup = rect->GetGameObject()->AddComponent<Engine::CanvasGroup>();
	UIBuilder::Panel("Back", rect, UIBuilder::At({0.0f, 0.0f}, {900.0f, 110.0f}), {0.0f, 0.0f, 0.0f, 0.75f}, "Panel");
	toast->TextDescription = UIBuilder::Label("Text", rect, UIBuilder::Stretch(), "", 36.0f, Color::White());
	return rect->GetGameObject();
}

Engine::GameObject* BuildUIPool(Transform* parent)
{
	Engine::GameObject* object = Engine::GameObject::Create(ExamplePoolName::UI, parent);
	auto* pool = object->AddComponent<Pool>();
	// ExamplePoolManager files the pool under this field and UIPool looks it up by the same
	// constant; with another value the lookup would return null.
	pool->Name = ExamplePoolName::UI;
	const auto spawner = [](std::string path, int preload)
	{
		Spawner entry;
		entry.component = std::move(path);
		entry.preload = preload;
		return entry;
	};
	// The paths have to equal the keys under which Register files BuildToastLayer and BuildToast.
	// One toast layer and three toasts are asked for ahead of use.
	pool->SpawnList.push_back(
	    spawner(std::string(UIPopupManager_NonFramework::kFolder) + UISampleToastView::kPoolName, 1));
	pool->SpawnList.push_back(
	    spawner(std::string(UIPopupManager_NonFramework::kFolder) + UISampleToastView::kToastName, 3));
	return object;
}

Engine::GameObject* BuildPlainAttendance(Transform* parent)
{
	RectTransform* rect = UIBuilder::Rect("UIAttendancePopup", parent, UIBuilder::Stretch());
	rect->GetGameObject()->AddComponent<UIAttendancePopup>();
	return rect->GetGameObject();
}
} // namespace

// Has to run before the demo scene or any of these templates is loaded. The framework types come
// first, then the art and templates, and the scene last.
void DemoScene::Register()
{
	KorvoTypes::Register();
	KorvoUserContextAdmin::RegisterTypes();
	Pool::RegisterType();
	UI::UIBaseMenuTab::RegisterType();
	UI::UISelectorGroupMenuTab::RegisterType();
	DemoArt::Register();
	UI::ExampleUITemplates::Register();
	UI::ExampleUIOptionTemplates::Register();
	DemoSamples::RegisterTemplates();
	const std::string folder = UIPopupManager_NonFramework::kFolder;
	Engine::Templates::RegisterBuilder(folder + UISampleToastView::kPoolName, BuildToastLayer);
	Engine::Templates::RegisterBuilder(folder + UISampleToastView::kToastName, BuildToast);
	Engine::Templates::RegisterBuilder(folder + "UIAttendancePopup", BuildPlainAttendance);
	// The key must stay equal to the path InitializePool puts together, the pool folder followed
	// by the pool's name, or the pool's template is not found.
	Engine::Templates::RegisterBuilder(std::string(ExamplePoolManager::kPoolFolder) + ExamplePoolName::UI, BuildUIPool);
	Engine::SceneManager::Register(kScene, BuildScene);
}

} // namespace Korvo::Demo
