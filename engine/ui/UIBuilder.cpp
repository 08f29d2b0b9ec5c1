/*
 * Builds widgets in layers: each starts as a rectangle from Rect, Panel adds an image to it, and
 * Button and Bar put a child on top of a panel. A Place carries the anchors, pivot, offset and
 * size that Rect hands to the new transform. The pointer returned is the part a caller goes on to
 * use, so Bar gives its fill and not its track.
 */
#include "engine/ui/UIBuilder.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/render/DefaultSprites.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine
{

UIBuilder::Place UIBuilder::At(Engine::Vector2 position, Engine::Vector2 size)
{
	return At({0.5f, 0.5f}, position, size);
}

UIBuilder::Place UIBuilder::At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
{
	// Both anchors are the same point, which keeps the size fixed. Stretch sets them to opposite
	// corners instead, with a zero size that adds nothing to the parent's rectangle.
	return {anchor, anchor, position, size, {0.5f, 0.5f}};
}

UIBuilder::Place UIBuilder::Stretch()
{
	return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}};
}

RectTransform* UIBuilder::Rect(std::string name, Engine::Transform* parent, const Place& place)
{
	auto* rect = static_cast<RectTransform*>(
	    Engine::GameObject::CreateWith<RectTransform>(std::move(name), parent)->GetTransform());
	rect->SetAnchors(place.anchorMin, place.anchorMax);
	rect->SetPivot(place.pivot);
	rect->SetSizeDelta(place.size);
	rect->SetAnchoredPosition(place.position);
	return rect;
}

Engine::Image* UIBuilder::Panel(std::string name, Engine::Transform* parent, const Place& place, Engine::Color colour,
                                std::string_view sprite)
{
	auto* image = Rect(std::move(name), parent, place)->GetGameObject()->AddComponent<Engine::Image>();
	image->color = colour;
	image->raycastTarget = false;
	if (sprite.empty())
		return image;
	// A default sprite wins over an atlas sprite of the same name.
	image->sprite = Engine::DefaultSprites::Find(sprite);
	if (!image->sprite)
		image->sprite = Engine::SpriteAtlas::FindSprite(sprite);
	// The choice goes by the exact name, even if no sprite was found: "Panel" is sliced, every
	// other sprite keeps its proportions.
	if (sprite == "Panel")
		image->type = Engine::Image::Type::Sliced;
	else
		image->preserveAspect = true;
	return image;
}

Engine::Text* UIBuilder::Label(std::string name, Engine::Transform* parent, const Place& place, std::string text,
                               float fontSize, Engine::Color colour, Engine::TextAnchor alignment,
                               Engine::Font::Style style)
{
	auto* label = Rect(std::move(name), parent, place)->GetGameObject()->AddComponent<Engine::Text>();
	label->text = std::move(text);
	label->fontSize = fontSize;
	label->color = colour;
	label->alignment = alignment;
	label->fontStyle = style;
	label->wrap = false;
	return label;
}

Engine::Button* UIBuilder::Button(std::string name, Engine::Transform* parent, const Place& place, std::string caption,
                                  float fontSize, Engine::Color colour)
{
	Engine::Image* face = Panel(std::move(name), parent, place, colour, "Panel");
	// Has to follow the Panel call, which turns the flag off; without it the face would not be a
	// pointer target.
	face->raycastTarget = true;
	auto* button = face->GetGameObject()->AddComponent<Engine::Button>();
	Label("Caption", face->GetTransform(), Stretch(), std::move(caption), fontSize, Engine::Color::White());
	return button;
}

Engine::Image* UIBuilder::Bar(std::string name, Engine::Transform* parent, const Place& place, Engine::Color fill,
                              Engine::Color track)
{
	Engine::Image* back = Panel(std::move(name), parent, place, track);
	Engine::Image* bar = Panel("Fill", back->GetTransform(), Stretch(), fill);
	bar->type = Engine::Image::Type::Filled;
	bar->fillMethod = Engine::Image::FillMethod::Horizontal;
	// Starts empty; the caller moves the bar by setting this on the returned image.
	bar->fillAmount = 0.0f;
	return bar;
}

} // namespace Engine
