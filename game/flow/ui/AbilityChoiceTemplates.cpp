/*
 * Builds the object trees of the two ability choice popups in code and registers the builders as
 * templates. Place and Stretch create the objects, Picture and Label give them content, and Card,
 * Stars and StatusRow combine these into the pieces both builders assemble. The builders also fill
 * the fields through which the popup components reach their parts, so a piece left unassigned here
 * would be missing there. Texts and icons that depend on the offer start empty.
 */
#include "game/flow/ui/AbilityChoiceTemplates.h"

#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/ui/AbilityArt.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIPopupManager.h"
#include "game/flow/ui/UISpecialAbilityChoicePopup.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Transform;
using Engine::Vector2;

namespace
{
const Color kBackdrop{0.04f, 0.04f, 0.09f, 0.82f};
const Color kTitle = Engine::Rgb(255, 214, 90);
const Color kLabel = Engine::Rgb(210, 215, 230);
constexpr Vector2 kCardSize{960.0f, 270.0f};
// Heights on the 1920-unit canvas. Everything stays below the heads-up display (the top 290) and no
// card lies under the thumb's rest on the joystick (the middle of the screen's lower quarter,
// -480), where the status rows are instead.
constexpr float kTitleY = 600.0f;
constexpr float kFirstCardY = 395.0f;
// Cards are 270 high, so a step of 300 leaves gaps of 30. Index 2 would be centred at 395 - 600 =
// -205 with its lower edge at -340, 15 above the first status row's top edge at -355.
constexpr float kCardStep = 300.0f;
constexpr float kSkillsY = -415.0f;
constexpr float kStatsY = -545.0f;

// The cast is unchecked, so the object must have been created with a RectTransform, as Place and
// Stretch do.
RectTransform* RectOf(GameObject* object)
{
	return static_cast<RectTransform*>(object->GetTransform());
}

/// A child of fixed size at a point of its parent's middle.
GameObject* Place(Transform* parent, std::string name, Vector2 position, Vector2 size)
{
	GameObject* object = GameObject::CreateWith<RectTransform>(std::move(name), parent);
	RectOf(object)->SetSizeDelta(size);
	RectOf(object)->SetAnchoredPosition(position);
	return object;
}

/// A child over the whole of its parent.
GameObject* Stretch(Transform* parent, std::string name)
{
	GameObject* object = GameObject::CreateWith<RectTransform>(std::move(name), parent);
	// Anchors on the parent's opposite corners with a size delta of zero make the rectangle equal
	// the parent's and follow its size.
	RectOf(object)->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
	RectOf(object)->SetSizeDelta({0.0f, 0.0f});
	return object;
}

/// A picture that lets the pointer through to the card or button under it.
Image* Picture(GameObject* object, std::string_view sprite, Color colour = Color::White())
{
	auto* image = object->AddComponent<Image>();
	// An empty name means the sprite is set later; passing it to AbilityArt::Get would log an
	// error.
	image->sprite = sprite.empty() ? nullptr : AbilityArt::Get(sprite);
	image->color = colour;
	image->raycastTarget = false;
	return image;
}

Text* Label(GameObject* object, std::string text, float size, TextAnchor alignment, Color colour,
            Engine::Font::Style style = Engine::Font::Style::Regular)
{
	auto* label = object->AddComponent<Text>();
	label->SetText(std::move(text));
	label->fontSize = size;
	label->alignment = alignment;
	label->color = colour;
	label->fontStyle = style;
	return label;
}

/// The popup's root: a dim backdrop over the whole canvas that keeps the pointer off the game.
GameObject* Backdrop(Transform* parent, std::string name)
{
	GameObject* root = Stretch(parent, std::move(name));
	auto* backdrop = root->AddComponent<Image>();
	backdrop->color = kBackdrop;
	return root;
}

UIFillAmount_GameObject* Stars(Transform* card)
{
	GameObject* row = Place(card, "Stars", {130.0f, 18.0f}, {640.0f, 60.0f});
	auto* stars = row->AddComponent<UIFillAmount_GameObject>();
	stars->normalStar = AbilityArt::Get(AbilityArt::kNormalStar);
	stars->evoStar = AbilityArt::Get(AbilityArt::kEvoStar);
	for (int i = 0; i < AbilityChoiceTemplates::kStarPlaces; ++i)
	{
		// Places 58 wide at steps of 66 leave gaps of 8. Star 0 is centred at -290, so its left
		// edge at -319 lies just inside the 640-wide row, which starts at -320.
		GameObject* place =
		    Place(row->GetTransform(), "Star" + std::to_string(i), {-290.0f + i * 66.0f, 0.0f}, {58.0f, 58.0f});
		Picture(place, AbilityArt::kStarSlot);
		Image* face = Picture(Stretch(place->GetTransform(), "Face"), AbilityArt::kNormalStar);
		// The three lists grow together, so index i means the same star in each. The background is
		// the slot object, while `faces` and `images` both refer to the picture stretched over it.
		stars->backgrounds.emplace_back(place);
		stars->faces.emplace_back(face);
		stars->images.emplace_back(face);
	}
	return stars;
}

/// One card; the ability choice's own card (UIAbilityChoiceElement) also gets the panel that
/// changes with the kind of ability on offer.
template <typename Element> Element* Card(Transform* parent, int index, float y)
{
	constexpr bool withPanel = std::is_same_v<Element, UIAbilityChoiceElement>;
	GameObject* card = Place(parent, "Card" + std::to_string(index), {0.0f, y}, kCardSize);
	auto* background = card->AddComponent<Image>();
	background->type = Image::Type::Sliced;
	background->sprite = AbilityArt::Get(withPanel ? AbilityArt::kSkillPanel : AbilityArt::kEvoPanel);
	auto* element = card->AddComponent<Element>();
	// Must be `if constexpr`: the branch is then not compiled for an element type without these
	// members.
	if constexpr (withPanel)
	{
		element->panel = background;
		element->statSprite = AbilityArt::Get(AbilityArt::kStatPanel);
		element->skillSprite = AbilityArt::Get(AbilityArt::kSkillPanel);
		element->evoSprite = AbilityArt::Get(AbilityArt::kEvoPanel);
	}
	Transform* at = card->GetTransform();
	// The icon covers x -430 to -230 and the text column -190 to 450, within a card reaching 480
	// to each side. Vertically, the name covers 57 to 127, the stars -12 to 48 and the description
	// -130 to -26, so none overlap.
	element->abilityIcon = Picture(Place(at, "Icon", {-330.0f, 0.0f}, {200.0f, 200.0f}), {});
	element->abilityName = Label(Place(at, "Name", {130.0f, 92.0f}, {640.0f, 70.0f}), {}, 50.0f, TextAnchor::MiddleLeft,
	                             Color::White(), Engine::Font::Style::Bold);
	element->abilityDesc =
	    Label(Place(at, "Description", {130.0f, -78.0f}, {640.0f, 104.0f}), {}, 34.0f, TextAnchor::UpperLeft, kLabel);
	element->UIFillAmount = Stars(at);
	auto* button = card->AddComponent<Engine::Button>();
	button->targetGraphic = background;
	// The listener holds a Ref and tests it at each click, so a click does nothing once the card
	// is gone.
	button->onClick.AddListener(
	    [card = Engine::Ref<Element>(element)]
	    {
		    if (card)
			    card->OnSelectClick();
	    });
	return element;
}

template <typename Element> std::vector<Engine::Ref<Element>> Cards(Transform* parent)
{
	std::vector<Engine::Ref<Element>> cards;
	// The cards are listed from top to bottom, so a card's list index matches the number in its
	// object name.
	for (int i = 0; i < AbilityChoiceTemplates::kCardSlots; ++i)
		cards.emplace_back(Card<Element>(parent, i, kFirstCardY - i * kCardStep));
	return cards;
}

UIStatus* StatusRow(Transform* parent, std::string label, float y)
{
	GameObject* row = Place(parent, label + "Status", {0.0f, y}, {1000.0f, 120.0f});
	Label(Place(row->GetTransform(), "Label", {-380.0f, 0.0f}, {220.0f, 120.0f}), label, 38.0f, TextAnchor::MiddleLeft,
	      kLabel, Engine::Font::Style::Bold);
	auto* status = row->AddComponent<UIStatus>();
	status->stat = AbilityArt::Get(AbilityArt::kStatSlot);
	status->skill = AbilityArt::Get(AbilityArt::kSkillSlot);
	status->evo = AbilityArt::Get(AbilityArt::kEvoSlot);
	for (int i = 0; i < AbilityChoiceTemplates::kStatusPlaces; ++i)
	{
		// Slots 110 wide at steps of 130 leave gaps of 20. The first starts at -180 - 55 = -235,
		// clear of the label, which ends at -270.
		GameObject* place =
		    Place(row->GetTransform(), "Slot" + std::to_string(i), {-180.0f + i * 130.0f, 0.0f}, {110.0f, 110.0f});
		// Both lists gain one entry per slot and must stay in step. The skill background is only
		// the initial one; the row also receives the sprites for all three kinds.
		status->backgrounds.emplace_back(Picture(place, AbilityArt::kSkillSlot));
		status->abilityImages.emplace_back(Picture(Place(place->GetTransform(), "Icon", {}, {90.0f, 90.0f}), {}));
	}
	return status;
}

void Reroll(UIAbilityChoicePopup* popup, Transform* parent)
{
	GameObject* object = Place(parent, "Reroll", {0.0f, -790.0f}, {460.0f, 130.0f});
	auto* background = object->AddComponent<Image>();
	background->type = Image::Type::Sliced;
	background->sprite = AbilityArt::Get(AbilityArt::kButton);
	auto* button = object->AddComponent<Engine::Button>();
	button->onClick.AddListener(
	    [target = Engine::Ref<UIAbilityChoicePopup>(popup)]
	    {
		    if (target)
			    target->OnRerollClick();
	    });
	popup->rerollButton = object;
	// The text covers the whole button and starts with the wording for a count of 0, so the button
	// is not blank before the first update.
	popup->rerollText = Label(Stretch(object->GetTransform(), "Text"), UIAbilityChoicePopup::RerollText(0), 48.0f,
	                          TextAnchor::MiddleCenter, Color::White(), Engine::Font::Style::Bold);
}

GameObject* BuildChoice(Transform* parent)
{
	GameObject* root = Backdrop(parent, "UIAbilityChoicePopup");
	auto* popup = root->AddComponent<UIAbilityChoicePopup>();
	Transform* at = root->GetTransform();
	Label(Place(at, "Title", {0.0f, kTitleY}, {1000.0f, 110.0f}), "LEVEL UP!", 84.0f, TextAnchor::MiddleCenter, kTitle,
	      Engine::Font::Style::Bold);
	popup->uiStatusSkill = StatusRow(at, "SKILLS", kSkillsY);
	popup->uiStatusStats = StatusRow(at, "STATS", kStatsY);
	popup->uiElements = Cards<UIAbilityChoiceElement>(at);
	Reroll(popup, at);
	return root;
}

GameObject* BuildSpecialChoice(Transform* parent)
{
	GameObject* root = Backdrop(parent, "UISpecialAbilityChoicePopup");
	auto* popup = root->AddComponent<UISpecialAbilityChoicePopup>();
	Transform* at = root->GetTransform();
	// Both headings use the same position and size, so they would overlap if shown together; the
	// popup receives each object separately and can switch them.
	const auto banner = [at](std::string name, std::string text)
	{
		GameObject* object = Place(at, std::move(name), {0.0f, kTitleY}, {1000.0f, 110.0f});
		Label(object, std::move(text), 80.0f, TextAnchor::MiddleCenter, kTitle, Engine::Font::Style::Bold);
		return object;
	};
	popup->selectItem = banner("SelectItem", "SELECT AN ITEM");
	popup->weaponUpgrade = banner("WeaponUpgrade", "WEAPON UPGRADE");
	popup->uiElements = Cards<UISpecialAbilityChoiceElement>(at);
	return root;
}
} // namespace

void AbilityChoiceTemplates::Register()
{
	// The template name is made from the popup manager's own folder and name function, so renaming
	// a popup class needs no second change here. Only the builder functions are registered; no
	// objects are created yet.
	const std::string folder(UIPopupManager::kTemplateFolder);
	Engine::Templates::RegisterBuilder(folder + UIPopupManager::GetPopupName<UIAbilityChoicePopup>(), BuildChoice);
	Engine::Templates::RegisterBuilder(folder + UIPopupManager::GetPopupName<UISpecialAbilityChoicePopup>(),
	                                   BuildSpecialChoice);
}
