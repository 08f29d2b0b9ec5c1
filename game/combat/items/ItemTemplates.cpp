#include "game/combat/items/ItemTemplates.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/common/Layers.h"
#include "game/combat/items/DropItem.h"
#include "game/combat/items/ItemArt.h"

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::Transform;

namespace
{
/// The item templates; each is drawn by the picture of its name.
constexpr const char* kItems[] = {"Item_Exp_Small", "Item_Exp_Medium", "Item_Exp_Large", "Item_Chest"};

/// Wide enough to be touched by a pickup circle that just reaches it.
constexpr float kTouchRadius = 0.25f;
/// The picture floats this high over its glow.
constexpr float kFloatHeight = 0.3f;
/// Under the units, over the ground and the range circle.
constexpr int kGlowOrder = 3;
constexpr int kPictureOrder = -1;

AnimationCurve Curve(std::initializer_list<std::pair<float, float>> keys)
{
	AnimationCurve curve;
	for (const auto& [time, value] : keys)
		curve.AddKey({time, value, 0.0f, 0.0f});
	return curve;
}

/// A slow bob, and a narrowing of the picture as if it turned in the light.
std::shared_ptr<const Engine::AnimatorController> Controller()
{
	static const std::shared_ptr<const Engine::AnimatorController> shared = []
	{
		auto clip = std::make_shared<AnimationClip>();
		clip->name = "Float";
		clip->length = 1.2f;
		clip->loop = true;
		clip->curves.push_back(
		    {"View", "position.y", Curve({{0.0f, kFloatHeight}, {0.6f, kFloatHeight + 0.08f}, {1.2f, kFloatHeight}})});
		clip->curves.push_back({"View", "scale.x", Curve({{0.0f, 1.0f}, {0.3f, 0.8f}, {0.6f, 1.0f}, {1.2f, 1.0f}})});
		auto controller = std::make_shared<Engine::AnimatorController>();
		controller->defaultState = controller->AddState("Float", std::move(clip));
		return controller;
	}();
	return shared;
}

Engine::SpriteRenderer* Picture(Transform* parent, const char* name, const char* sprite, const char* sortingLayer,
                                int order)
{
	GameObject* object = GameObject::Create(name, parent);
	auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
	renderer->sprite = ItemArt::Get(sprite);
	renderer->sortingLayerName = sortingLayer;
	renderer->sortingOrder = order;
	return renderer;
}

GameObject* Build(const char* prefab, Transform* parent)
{
	GameObject* root = GameObject::Create(prefab, parent);
	root->SetLayer(Layers::DropItem());
	Picture(root->GetTransform(), "Glow", "Item_Glow", "Ground", kGlowOrder);
	Picture(root->GetTransform(), "View", prefab, "Unit", kPictureOrder)
	    ->GetTransform()
	    ->SetLocalPosition({0.0f, kFloatHeight, 0.0f});
	auto* collider = root->AddComponent<Engine::CircleCollider2D>();
	collider->SetRadius(kTouchRadius);
	collider->SetTrigger(true);
	root->AddComponent<Engine::Animator>()->controller = Controller();
	root->AddComponent<DropItem>();
	return root;
}
} // namespace

void ItemTemplates::Register()
{
	for (const char* prefab : kItems)
		Engine::Templates::RegisterBuilder(std::string(kFolder) + prefab,
		                                   [prefab](Transform* parent) { return Build(prefab, parent); });
}
