/*
 * Builds unit objects in code from a table of looks. Register files one builder per table row, and
 * a builder hands its row to Build, which makes an unscaled root carrying the agent, trigger
 * circle, animator and actor, with a scaled View subtree for the pictures. AddHeroParts and AddHud
 * then hang the remaining parts on that tree. The animation clips find the body by its path from
 * the root, so the child names in Build and kBodyPath must change together. One animator
 * controller is built on first use and shared by the units.
 */
#include "game/combat/units/UnitTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/common/Layers.h"
#include "game/combat/items/DropItemCollision.h"
#include "game/combat/scene/UIActorHUD.h"
#include "game/combat/units/BossActor.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"
#include "game/combat/units/MonsterSpawner.h"
#include "game/combat/units/UnitArt.h"

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

namespace
{
enum class Kind
{
	Hero,
	Monster,
	Boss,
};

/// What tells one unit template from another.
struct UnitLook
{
	// Used three ways: as the end of the template path, the root object's name and the key of the
	// body sprite, so a rename must reach the art as well.
	const char* prefab;
	Kind kind;
	/// Of the view: the body picture is one unit across.
	float scale;
	/// Of the agent and the body's trigger circle, in world units.
	float radius;
	Color ring;
};

constexpr Color kHeroRing{0.3f, 0.65f, 1.0f, 0.9f};
constexpr Color kEnemyRing{0.95f, 0.25f, 0.2f, 0.8f};
constexpr Color kEliteRing{1.0f, 0.8f, 0.15f, 0.95f};
constexpr Color kBossRing{1.0f, 0.35f, 0.05f, 1.0f};

// The radius is written out because the root is not scaled with the view. It stays near 0.4 ×
// scale: 0.8 gives 0.32, and the boss's 2.2 gives 0.88, entered as 0.9.
constexpr UnitLook kLooks[] = {
    {"Hero_Gunner", Kind::Hero, 1.0f, 0.4f, kHeroRing},
    {"Monster_Normal_001", Kind::Monster, 0.8f, 0.32f, kEnemyRing},
    {"Monster_Normal_002", Kind::Monster, 0.85f, 0.34f, kEnemyRing},
    {"Monster_Elite_001", Kind::Monster, 1.25f, 0.5f, kEliteRing},
    {"Monster_Elite_002", Kind::Monster, 1.15f, 0.46f, kEliteRing},
    {"Monster_Boss_001", Kind::Boss, 2.2f, 0.9f, kBossRing},
    {"Monster_Normal_006", Kind::Monster, 0.75f, 0.3f, kEnemyRing},
    {"Monster_Normal_007", Kind::Monster, 0.9f, 0.36f, kEnemyRing},
    {"Monster_Normal_008", Kind::Monster, 1.3f, 0.55f, kEnemyRing},
    {"Monster_Elite_003", Kind::Monster, 1.25f, 0.5f, kEliteRing},
    {"Monster_Normal_010", Kind::Monster, 0.8f, 0.3f, kEnemyRing},
};

// Relative to the root, which holds the animator; it spells the names Build gives the nested
// children.
constexpr const char* kBodyPath = "View/Flip/Body";
// Height of the body's middle at scale 1. Under View it scales by itself; on the root it must be
// multiplied by the look's scale.
constexpr float kBodyCentre = 0.45f;
constexpr float kPickupRadius = 1.5f;
/// Monsters spawned near the hero come out a few steps from it, still within the view.
constexpr float kSpawnMinRadius = 3.0f;
constexpr float kSpawnMaxRadius = 6.0f;

void Key(AnimationClip& clip, const char* property, std::vector<std::pair<float, float>> keys)
{
	AnimationCurve curve;
	for (const auto& [time, value] : keys)
		curve.AddKey({time, value, 0.0f, 0.0f});
	clip.curves.push_back({kBodyPath, property, std::move(curve)});
}

/// A clip of the body: squash and stretch, hop, tilt and fade, each as (time, value) keys.
std::shared_ptr<AnimationClip> BodyClip(const char* name, float length, bool loop,
                                        std::vector<std::pair<float, float>> scaleX,
                                        std::vector<std::pair<float, float>> scaleY,
                                        std::vector<std::pair<float, float>> hop,
                                        std::vector<std::pair<float, float>> tilt,
                                        std::vector<std::pair<float, float>> alpha)
{
	auto clip = std::make_shared<AnimationClip>();
	clip->name = name;
	clip->length = length;
	clip->loop = loop;
	// Each clip keys the same five properties, even those it holds still, so that one clip's pose
	// does not linger in the next: Idle's alpha of 1 undoes the 0.35 that Dead ends on.
	Key(*clip, "scale.x", std::move(scaleX));
	Key(*clip, "scale.y", std::move(scaleY));
	Key(*clip, "position.y", std::move(hop));
	Key(*clip, "rotation.z", std::move(tilt));
	Key(*clip, "color.a", std::move(alpha));
	return clip;
}

/// Idle breathing, a hopping walk while "Speed" is up, a lunge with the attack event, a fall.
std::shared_ptr<const Engine::AnimatorController> Controller()
{
	// Built once, on the first call; the units share it as const, so nothing specific to one unit
	// may go in here.
	static const std::shared_ptr<const Engine::AnimatorController> shared = []
	{
		using Controller = Engine::AnimatorController;
		auto controller = std::make_shared<Controller>();
		controller->AddParameter("Speed", Controller::ParameterType::Float);
		controller->AddParameter("Dead", Controller::ParameterType::Trigger);
		const int idle =
		    controller->AddState("Idle", BodyClip("Idle", 1.2f, true, {{0, 1}, {0.6f, 0.97f}, {1.2f, 1}},
		                                          {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}, {{0, 0}}, {{0, 0}}, {{0, 1}}));
		const int move = controller->AddState(
		    "Move", BodyClip("Move", 0.45f, true, {{0, 1}}, {{0, 1}, {0.225f, 1.04f}, {0.45f, 1}},
		                     {{0, 0}, {0.225f, 0.08f}, {0.45f, 0}}, {{0, 5}, {0.225f, -5}, {0.45f, 5}}, {{0, 1}}));
		auto lunge = BodyClip("Attack", 0.4f, false, {{0, 1}, {0.15f, 1.18f}, {0.4f, 1}},
		                      {{0, 1}, {0.15f, 0.86f}, {0.4f, 1}}, {{0, 0}}, {{0, 0}}, {{0, 1}});
		// Raised at 0.15 s, the moment the stretch peaks at 1.18, so the event matches the
		// picture. Handlers must use this exact name.
		lunge->events.push_back({0.15f, "OnAttackAnimationEventRaised"});
		const int attack = controller->AddState("Attack", std::move(lunge));
		controller->AddState("Dead", BodyClip("Dead", 0.5f, false, {{0, 1}, {0.5f, 1.25f}}, {{0, 1}, {0.5f, 0.3f}},
		                                      {{0, 0}}, {{0, 0}, {0.5f, 8}}, {{0, 1}, {0.5f, 0.35f}}));
		controller->defaultState = idle;
		// Both comparisons are strict against the same 0.5, so a Speed of exactly 0.5 keeps the
		// current state. No transition leads into Attack or Dead; they have to be entered
		// directly.
		controller->AddTransition(idle, move).conditions.push_back({"Speed", Controller::ConditionMode::Greater, 0.5f});
		controller->AddTransition(move, idle).conditions.push_back({"Speed", Controller::ConditionMode::Less, 0.5f});
		// The attack leaves by time alone: with no condition, it returns to Idle once its clip has
		// played through, and Idle passes to Move if Speed is up.
		Controller::Transition& back = controller->AddTransition(attack, idle);
		back.hasExitTime = true;
		back.exitTime = 1.0f;
		return controller;
	}();
	return shared;
}

// The position is local to the parent, so beneath View it is multiplied by the look's scale.
Transform* Child(const char* name, Transform* parent, Vector3 localPosition = Vector3::Zero())
{
	Transform* child = GameObject::Create(name, parent)->GetTransform();
	child->SetLocalPosition(localPosition);
	return child;
}

// The order counts within one sorting layer: on Ground the shadow is 0, the ring 1 and the hero's
// range circle 2.
Engine::SpriteRenderer* Picture(Transform* at, const char* sprite, const char* sortingLayer, int order = 0)
{
	auto* renderer = at->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
	renderer->sprite = UnitArt::Get(sprite);
	renderer->sortingLayerName = sortingLayer;
	renderer->sortingOrder = order;
	return renderer;
}

UnitActor* AddActor(GameObject* root, Kind kind)
{
	switch (kind)
	{
	case Kind::Hero:
		return root->AddComponent<HeroActor>();
	case Kind::Boss:
		return root->AddComponent<BossActor>();
	default:
		return root->AddComponent<MonsterActor>();
	}
}

/// The gun on its pivot, the range circle, the pickup circle, the spawner of monsters near it and
/// the direction marker.
void AddHeroParts(HeroActor& hero, Transform* root, Transform* flip)
{
	// Replaces the body point Build put here, so this has to run after Build's own assignment.
	// Under Flip, the hand and gun mirror with the body.
	hero.offsetHand = Child("Hand", flip, {-0.12f, 0.32f, 0.0f});
	hero.weaponRenderer = Picture(Child("Weapon", hero.offsetHand.Get()), "Hero_Gunner_Weapon", "Unit", 1);
	hero.rangeSprite = Picture(Child("Range", root), "Unit_Range", "Ground", 2);
	hero.rangeSprite->color = kHeroRing.WithAlpha(0.6f);
	hero.offsetSkill = Child("Skill", root, {0.0f, kBodyCentre, 0.0f});
	// A child of its own, as the layer belongs to an object and the root's trigger circle must not
	// share this one.
	Transform* pickup = Child("Pickup", root);
	pickup->GetGameObject()->SetLayer(Layers::DropItem());
	auto* circle = pickup->GetGameObject()->AddComponent<Engine::CircleCollider2D>();
	circle->SetRadius(kPickupRadius);
	circle->SetTrigger(true);
	pickup->GetGameObject()->AddComponent<DropItemCollision>()->Owner = &hero;
	auto* spawner = root->GetGameObject()->AddComponent<MonsterSpawner>();
	spawner->minRadius = kSpawnMinRadius;
	spawner->maxRadius = kSpawnMaxRadius;
	hero.monsterSpawner = spawner;
	hero.dir = Child("Dir", root);
}

/// UI units per world unit on a unit's HUD canvas.
constexpr float kHudUnitsPerWorldUnit = 100.0f;
constexpr Engine::Vector2 kHudBarSize{90.0f, 11.0f};
constexpr float kHudCooldownHeight = 5.0f;

Engine::Image* HudBar(const char* name, Transform* parent, Engine::Vector2 position, Engine::Vector2 size, Color colour,
                      bool filled)
{
	GameObject* object = GameObject::CreateWith<Engine::RectTransform>(name, parent);
	auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
	rect->SetSizeDelta(size);
	rect->SetAnchoredPosition(position);
	auto* image = object->AddComponent<Engine::Image>();
	image->color = colour;
	image->raycastTarget = false;
	if (filled)
		image->type = Engine::Image::Type::Filled;
	return image;
}

/// Health over the cooldown of the base skill, on a world canvas above the unit's head (the view
/// is mirrored, so it hangs on the root).
void AddHud(const UnitLook& look, Transform* root)
{
	Engine::Canvas* canvas = Engine::Canvas::Create("HUD", Engine::Canvas::RenderMode::WorldSpace, root);
	canvas->sortingLayerName = "Prop";
	Transform* at = canvas->GetTransform();
	// The picture is one unit at scale 1, so the scale stands in for the head's height; the boss
	// gets 2.2 + 0.15 = 2.35.
	at->SetLocalPosition({0.0f, look.scale + 0.15f, 0.0f});
	at->SetLocalScale(Vector3::One() / kHudUnitsPerWorldUnit);
	static_cast<Engine::RectTransform*>(at)->SetSizeDelta({kHudBarSize.x, kHudBarSize.y * 2.0f});
	auto* hud = canvas->GetGameObject()->AddComponent<UIActorHUD>();
	Transform* offset = GameObject::CreateWith<Engine::RectTransform>("Offset", at)->GetTransform();
	hud->offset = offset->GetGameObject();
	// Worked out, the frame is 94 by 22 and cooldownY is -9. Health covers -5.5 to 5.5 and the
	// cooldown -11.5 to -6.5, leaving a gap of 1; the frame, centred at -2.5, covers -13.5 to 8.5
	// and so encloses both.
	const Engine::Vector2 frame{kHudBarSize.x + 4.0f, kHudBarSize.y + kHudCooldownHeight + 6.0f};
	const float cooldownY = -(kHudBarSize.y + kHudCooldownHeight) * 0.5f - 1.0f;
	// Made first so that the bars, as later siblings, are drawn over it.
	HudBar("Frame", offset, {0.0f, -kHudCooldownHeight * 0.5f}, frame, {0.08f, 0.07f, 0.1f, 0.85f}, false);
	hud->gauge = HudBar("Health", offset, {0.0f, 0.0f}, kHudBarSize, hud->playerColor, true);
	hud->cooldown = HudBar("Cooldown", offset, {0.0f, cooldownY}, {kHudBarSize.x, kHudCooldownHeight},
	                       {1.0f, 0.85f, 0.3f, 1.0f}, true);
}

GameObject* Build(const UnitLook& look, Transform* parent)
{
	GameObject* root = GameObject::Create(look.prefab, parent);
	Transform* view = Child("View", root->GetTransform());
	view->SetLocalScale({look.scale, look.scale, 1.0f});
	Picture(Child("Shadow", view), "Unit_Shadow", "Ground");
	Picture(Child("Ring", view), "Unit_Ring", "Ground", 1)->color = look.ring;
	// Mirroring Flip turns the body and its points without touching the shadow, ring or HUD.
	Transform* flip = Child("Flip", view);
	Engine::SpriteRenderer* body = Picture(Child("Body", flip), look.prefab, "Unit");
	Transform* bodyPoint = Child("BodyPoint", flip, {0.0f, kBodyCentre, 0.0f});

	auto* agent = root->AddComponent<Engine::NavMeshAgent>();
	agent->SetRadius(look.radius);
	auto* collider = root->AddComponent<Engine::CircleCollider2D>();
	collider->SetRadius(look.radius);
	// The root is unscaled, so the scale is applied by hand to bring the circle level with
	// BodyPoint: 0.45 × 2.2 = 0.99 for the boss.
	collider->SetOffset({0.0f, kBodyCentre * look.scale});
	collider->SetTrigger(true);
	root->AddComponent<Engine::Animator>()->controller = Controller();

	UnitActor* actor = AddActor(root, look.kind);
	actor->bodyRenderer = body;
	actor->offsetView = view;
	actor->offsetFlip = flip;
	actor->offsetHand = bodyPoint;
	actor->offsetBody = bodyPoint;
	if (auto* hero = dynamic_cast<HeroActor*>(actor))
		AddHeroParts(*hero, root->GetTransform(), flip);
	AddHud(look, root->GetTransform());
	return root;
}
} // namespace

void UnitTemplates::Register()
{
	// The builders hold references into kLooks, which works because the table has static storage;
	// a local table would leave them dangling.
	for (const UnitLook& look : kLooks)
		Engine::Templates::RegisterBuilder(std::string(kFolder) + look.prefab,
		                                   [&look](Transform* parent) { return Build(look, parent); });
}
