/*
 * Builds the upgrade popup's object tree in code and registers the builder under the path that
 * OpenPopup asks for. Build makes the backdrop, puts the UIUpgradePopup on it, and fills that
 * component's references from BuildRow and BottomPanel. The empty row texts and the faces shown
 * here are only starting values, which UIUpgradePopup replaces when it refreshes. Register has to
 * run before the popup is first opened, or no template is found.
 */
#include "game/flow/ui/UIUpgradePopupTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "game/flow/ui/UIBuilder.h"
#include "game/flow/ui/UIPopupManager.h"
#include "game/flow/ui/UIUpgradeElement.h"
#include "game/flow/ui/UIUpgradePopup.h"

using Engine::Color;
using Engine::Transform;

namespace
{
const Color kRowColour{0.15f, 0.17f, 0.27f, 1.0f};
const Color kMuted{0.66f, 0.7f, 0.82f, 1.0f};
const Color kGold{1.0f, 0.8f, 0.25f, 1.0f};
const Color kBuy{0.26f, 0.66f, 0.36f, 1.0f};
constexpr float kRowTop = 330.0f;
// Rows sit at y 330, 60 and -210 for index 0, 1 and 2; being 230 high, they leave a gap of 40.
constexpr float kRowStep = 270.0f;

UIUpgradeElement* BuildRow(Transform* parent, int index)
{
	const float y = kRowTop - kRowStep * static_cast<float>(index);
	Engine::Image* back = UIBuilder::Panel("Upgrade_" + std::to_string(index + 1), parent,
	                                       UIBuilder::At({0.0f, y}, {920.0f, 230.0f}), kRowColour, "Panel");
	Transform* row = back->GetTransform();
	auto* element = row->GetGameObject()->AddComponent<UIUpgradeElement>();

	Transform* open = UIBuilder::Rect("Unlocked", row, UIBuilder::Stretch());
	element->unlocked = open->GetGameObject();
	UIBuilder::Panel("IconBack", open, UIBuilder::At({-350.0f, 0.0f}, {170.0f, 170.0f}), {0.09f, 0.1f, 0.17f, 1.0f},
	                 "Panel");
	element->boosterIcon =
	    UIBuilder::Panel("Icon", open, UIBuilder::At({-350.0f, 0.0f}, {130.0f, 130.0f}), Color::White());
	element->boosterIcon->preserveAspect = true;
	element->upgradeName = UIBuilder::Label("Name", open, UIBuilder::At({-40.0f, 38.0f}, {420.0f, 70.0f}), "", 50.0f,
	                                        Color::White(), Engine::TextAnchor::MiddleLeft);
	element->upgradeLevel = UIBuilder::Label("Level", open, UIBuilder::At({-40.0f, -42.0f}, {420.0f, 60.0f}), "", 40.0f,
	                                         kMuted, Engine::TextAnchor::MiddleLeft, Engine::Font::Style::Regular);
	// The button hangs under the unlocked face, so switching that face off for a locked row takes
	// the button with it.
	element->button = UIBuilder::Button("Buy", open, UIBuilder::At({310.0f, 0.0f}, {250.0f, 150.0f}), "", 46.0f, kBuy);
	Transform* buy = element->button->GetTransform();
	UIBuilder::Panel("Coin", buy, UIBuilder::At({-72.0f, 0.0f}, {56.0f, 56.0f}), Color::White(), "Icon_Gold");
	// A label of its own beside the coin, because Refresh rewrites it with the cost or MAX; the
	// button's own caption stays empty.
	element->upgradePrice =
	    UIBuilder::Label("Price", buy, UIBuilder::At({28.0f, 0.0f}, {150.0f, 80.0f}), "", 46.0f, Color::White());

	Transform* closed = UIBuilder::Rect("Locked", row, UIBuilder::Stretch());
	element->locked = closed->GetGameObject();
	UIBuilder::Panel("Shade", closed, UIBuilder::Stretch(), {0.05f, 0.05f, 0.09f, 0.55f}, "Panel");
	UIBuilder::Panel("Lock", closed, UIBuilder::At({-120.0f, 0.0f}, {110.0f, 110.0f}), Color::White(), "Icon_Lock");
	UIBuilder::Label("Caption", closed, UIBuilder::At({90.0f, 0.0f}, {300.0f, 80.0f}), "LOCKED", 50.0f, kMuted);
	closed->GetGameObject()->SetActive(false);
	return element;
}

/// One of the two bottom panels: a line of help above its button.
Engine::Button* BottomPanel(const char* name, Transform* parent, std::string help, std::string caption, Color colour,
                            Engine::Ref<Engine::GameObject>& panel)
{
	Transform* root = UIBuilder::Rect(name, parent, UIBuilder::At({0.5f, 0.0f}, {0.0f, 280.0f}, {1000.0f, 360.0f}));
	// Hands the panel back through the reference, as the return value is taken by the button; the
	// popup switches the two panels by these references.
	panel = root->GetGameObject();
	UIBuilder::Label("Help", root, UIBuilder::At({0.0f, 120.0f}, {960.0f, 70.0f}), std::move(help), 40.0f, kMuted,
	                 Engine::TextAnchor::MiddleCenter, Engine::Font::Style::Regular);
	// The caption names the button's object as well as labelling it, so it is passed twice and not
	// moved.
	return UIBuilder::Button(caption, root, UIBuilder::At({0.0f, -40.0f}, {620.0f, 170.0f}), caption, 66.0f, colour);
}

Engine::GameObject* Build(Transform* parent)
{
	Engine::Image* backdrop =
	    UIBuilder::Panel("UIUpgradePopup", parent, UIBuilder::Stretch(), {0.04f, 0.05f, 0.1f, 1.0f});
	// Takes the clicks that miss the popup's buttons, so they do not reach the UI behind it.
	backdrop->raycastTarget = true;
	Transform* root = backdrop->GetTransform();
	UIBuilder::Label("Title", root, UIBuilder::At({0.5f, 1.0f}, {0.0f, -170.0f}, {1000.0f, 120.0f}), "UPGRADES", 88.0f,
	                 Color::White());
	// On the root object, where OpenPopup looks for the popup class.
	auto* popup = root->GetGameObject()->AddComponent<UIUpgradePopup>();
	popup->chapter = UIBuilder::Label("Chapter", root, UIBuilder::At({0.5f, 1.0f}, {0.0f, -270.0f}, {800.0f, 70.0f}),
	                                  "CHAPTER 1", 48.0f, kMuted);
	UIBuilder::Panel("GoldBack", root, UIBuilder::At({0.5f, 1.0f}, {0.0f, -400.0f}, {460.0f, 120.0f}),
	                 {0.1f, 0.11f, 0.19f, 1.0f}, "Panel");
	UIBuilder::Panel("Coin", root, UIBuilder::At({0.5f, 1.0f}, {-150.0f, -400.0f}, {80.0f, 80.0f}), Color::White(),
	                 "Icon_Gold");
	popup->gold = UIBuilder::Label("Gold", root, UIBuilder::At({0.5f, 1.0f}, {40.0f, -400.0f}, {300.0f, 100.0f}), "0",
	                               64.0f, kGold);
	// Slot i gets the i-th table row in Initialize; slots beyond the table's rows are hidden, and
	// rows beyond kRows are not shown.
	for (int i = 0; i < UIUpgradePopupTemplate::kRows; ++i)
		popup->uiElements.emplace_back(BuildRow(root, i));
	popup->playButton = BottomPanel("Normal", root, "Upgrades stay for every run", "PLAY", kBuy, popup->unlocked);
	popup->unlockAllButton = BottomPanel("AllLocked", root, "Your first levels are free", "UNLOCK ALL",
	                                     {0.9f, 0.6f, 0.14f, 1.0f}, popup->locked);
	// Both panels occupy the same place, so one must be off.
	popup->locked->SetActive(false);
	return root->GetGameObject();
}
} // namespace

void UIUpgradePopupTemplate::Register()
{
	// The last part must equal the class name: OpenPopup without a name joins the same folder with
	// the name of the class.
	Engine::Templates::RegisterBuilder(std::string(UIPopupManager::kTemplateFolder) + "UIUpgradePopup", Build);
}
