/*
 * Builds the result popup's object tree in code and registers that builder under the popup's
 * template name. Build lays a stretched backdrop, lets BuildForm make a win and a lose form of the
 * same layout, and wires their widgets to a UIGameResultPopup component on the backdrop. The
 * values in the rows are placeholders until the popup's setters write the real ones.
 */
#include "game/flow/ui/UIGameResultPopupTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "game/flow/ui/UIBuilder.h"
#include "game/flow/ui/UIGameResultPopup.h"
#include "game/flow/ui/UIPopupManager.h"

using Engine::Color;
using Engine::Text;
using Engine::Transform;

namespace
{
const Color kCard{0.13f, 0.14f, 0.22f, 0.98f};
const Color kMuted{0.72f, 0.75f, 0.86f, 1.0f};

// Carries one form's widgets from BuildForm to Build, so the same layout code can feed the popup's
// separate win and lose fields.
struct Form
{
	Engine::GameObject* root;
	Text* title;
	Text* room;
	Text* kills;
	Text* earned;
	Engine::Button* button;
};

/// A caption on the left of a row and its value on the right.
Text* Row(Transform* card, float y, std::string caption)
{
	// The caption also names the objects: "ROOM" gives "ROOM" and "ROOMValue".
	UIBuilder::Label(caption, card, UIBuilder::At({-150.0f, y}, {360.0f, 90.0f}), caption, 46.0f, kMuted,
	                 Engine::TextAnchor::MiddleLeft, Engine::Font::Style::Regular);
	return UIBuilder::Label(caption + "Value", card, UIBuilder::At({180.0f, y}, {300.0f, 90.0f}), "0", 56.0f,
	                        Color::White(), Engine::TextAnchor::MiddleRight);
}

Form BuildForm(const char* name, Transform* parent, std::string title, Color accent, std::string caption)
{
	// The whole form hangs from this root, so switching this one object shows or hides card,
	// banner and button together.
	Transform* root = UIBuilder::Rect(name, parent, UIBuilder::Stretch());
	Transform* card =
	    UIBuilder::Panel("Card", root, UIBuilder::At({0.0f, 40.0f}, {860.0f, 1040.0f}), kCard, "Panel")->GetTransform();
	// The title below takes the same anchor and offset at 740 x 130 against 760 x 150, which
	// leaves 10 units of banner on each side.
	UIBuilder::Panel("Banner", card, UIBuilder::At({0.5f, 1.0f}, {0.0f, -120.0f}, {760.0f, 150.0f}), accent, "Panel");
	Form form{root->GetGameObject(), nullptr, nullptr, nullptr, nullptr, nullptr};
	form.title = UIBuilder::Label("Title", card, UIBuilder::At({0.5f, 1.0f}, {0.0f, -120.0f}, {740.0f, 130.0f}),
	                              std::move(title), 62.0f, Color::White());
	form.room = Row(card, 200.0f, "ROOM");
	form.kills = Row(card, 70.0f, "KILLS");
	form.earned = Row(card, -60.0f, "GOLD");
	UIBuilder::Panel("Coin", card, UIBuilder::At({360.0f, -60.0f}, {70.0f, 70.0f}), Color::White(), "Icon_Gold");
	// Makes room for the coin: moving the 300 wide value from x 180 to 130 takes its right edge
	// from 330 to 280, while the 70 wide coin begins at 360 - 35 = 325.
	form.earned->GetRectTransform()->SetAnchoredPosition({130.0f, -60.0f});
	form.button = UIBuilder::Button(caption, card, UIBuilder::At({0.5f, 0.0f}, {0.0f, 150.0f}, {560.0f, 150.0f}),
	                                caption, 60.0f, accent);
	return form;
}

Engine::GameObject* Build(Transform* parent)
{
	Engine::Image* backdrop =
	    UIBuilder::Panel("UIGameResultPopup", parent, UIBuilder::Stretch(), {0.02f, 0.02f, 0.05f, 0.78f});
	// The backdrop takes the clicks that would otherwise reach the paused game below.
	backdrop->raycastTarget = true;
	Transform* root = backdrop->GetTransform();
	// SetWinParam overwrites this title with the real chapter. "DEFEATED" stays, as the popup has
	// no field for the lose title.
	const Form win = BuildForm("Win", root, "Chapter 1 Cleared!", {0.95f, 0.66f, 0.16f, 1.0f}, "CONFIRM");
	const Form lose = BuildForm("Lose", root, "DEFEATED", {0.82f, 0.24f, 0.24f, 1.0f}, "RETRY");
	auto* popup = root->GetGameObject()->AddComponent<UIGameResultPopup>();
	popup->win = win.root;
	popup->roomLevelWin = win.title;
	popup->levelWin = win.room;
	popup->killsWin = win.kills;
	popup->earnedWin = win.earned;
	popup->confirmButton = win.button;
	popup->lose = lose.root;
	popup->levelLose = lose.room;
	popup->killsLose = lose.kills;
	popup->earnedLose = lose.earned;
	popup->retryButton = lose.button;
	// Leaves the win form as the one showing, in line with the popup's initial m_resultType, until
	// ShowForm switches both.
	lose.root->SetActive(false);
	return root->GetGameObject();
}
} // namespace

void UIGameResultPopupTemplate::Register()
{
	Engine::Templates::RegisterBuilder(std::string(UIPopupManager::kTemplateFolder) + "UIGameResultPopup", Build);
}
