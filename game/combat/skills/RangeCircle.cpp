/*
 * Shows where a blow will land with two sprite layers, a pale area and a stronger fill above it.
 * RegisterTemplates supplies the builders, Spawn takes a marker from the Effect pool, and Init or
 * InitRectangle must then set it up, since a pooled marker still carries its last run. Both go
 * through Begin for team, colour and turn, set the size, and end in Fill, which animates the
 * charge and releases the marker. Enabled markers are also kept in a shared list for others to
 * read.
 */
#include "game/combat/skills/RangeCircle.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/render/DefaultSprites.h"
#include "engine/tween/Tweens.h"
#include "game/combat/common/Colors.h"
#include "game/combat/common/ShaderKeys.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/SkillPrefabs.h"

namespace
{
/// On the ground, under walls and props; the filled part just above the area.
constexpr int kAreaOrder = 0;
} // namespace

// rangeAngle has two meanings: degrees of the sector for a circle, and the second side of the box
// for a rectangle.
void RangeCircle::Init(Team team, RangeType rangeType, float rangeAngle, float rangeRadius, float angle, float time)
{
	Begin(team, angle);
	// A circle reaches as far as its radius, a box as far as its corners, half its diagonal: sides
	// 3 and 4 give 5 * 0.5 = 2.5.
	m_reach = rangeType == RangeType::Circle ? rangeRadius : std::hypot(rangeRadius, rangeAngle) * 0.5f;
	if (rangeType == RangeType::Circle)
	{
		if (SpriteRenderer)
			SpriteRenderer->Properties().SetFloat(ShaderKeys::RANGE_ANGLE, rangeAngle);
		GetTransform()->SetLocalScale({rangeRadius, rangeRadius, rangeRadius});
	}
	else
		GetTransform()->SetLocalScale({rangeRadius, rangeAngle, 1.0f});
	Fill(time);
}

void RangeCircle::InitRectangle(Team team, float x, float y, float angle, float time)
{
	Begin(team, angle);
	// Half the diagonal of the drawn box: x = 30 and y = 40 draw 6 by 8, whose diagonal is 10, and
	// hypot(30, 40) / 10 gives 5.
	m_reach = std::hypot(x, y) / 10.0f;
	// The size is in drawSize here, so a scale left by an earlier Init must not multiply it.
	GetTransform()->SetLocalScale(Engine::Vector3::One());
	EachLayer([&](Engine::SpriteRenderer& layer) { layer.drawSize = Engine::Vector2{x / 5.0f, y / 5.0f}; });
	Fill(time);
}

void RangeCircle::Begin(Team team, float angle)
{
	// A fill still running from an earlier setup would go on writing its own progress and release
	// the marker in the middle of the new one.
	Engine::Tweens::Kill(this);
	m_team = team;
	GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
	const Engine::Color color = team == Team::Player1 ? Colors::green : Colors::red;
	EachLayer([&](Engine::SpriteRenderer& layer) { layer.color = color; });
	if (!SpriteRenderer)
		return;
	SpriteRenderer->Properties().SetColor(ShaderKeys::MAIN_COL, color);
	SpriteRenderer->Properties().SetColor(ShaderKeys::RANGE_FLOW, color);
}

// Defined in this source file, so only code here can use it. A layer that is not set is skipped.
template <typename Change> void RangeCircle::EachLayer(Change change)
{
	for (const Engine::Ref<Engine::SpriteRenderer>& layer : {SpriteRenderer, FillRenderer})
		if (layer)
			change(*layer);
}

void RangeCircle::Fill(float time)
{
	// Holds its own references to the layers and checks them at each step, so a layer destroyed
	// during the tween is passed over.
	const auto setDuration = [renderer = SpriteRenderer, fill = FillRenderer](float value)
	{
		if (renderer)
			renderer->Properties().SetFloat(ShaderKeys::DURATION, value);
		if (fill)
			fill->fill.amount = value;
	};
	// Without a time there is no tween and nothing releases the marker by itself; whoever spawned
	// it has to.
	if (time <= 0.0f)
	{
		setDuration(1.0f);
		return;
	}
	setDuration(0.0f);
	Engine::Ref<RangeCircle> self(this);
	// InSine starts slowly and speeds up towards the blow: at half the time the fill is 1 -
	// cos(45°), about 0.29. SetTarget ties the tween to the marker, which is what lets Kill(this)
	// find it.
	Engine::Tweens::FromTo<float>(setDuration, 0.0f, 1.0f, time)
	    .SetEase(Engine::Ease::InSine)
	    .SetTarget(this)
	    .OnComplete(
	        [self]
	        {
		        if (self)
			        self->Release();
	        });
}

// A marker is listed from the moment it is enabled; until it is set up, its team and reach are the
// earlier ones. Shown hands out this live list, so a loop over it must not enable or disable
// markers.
void RangeCircle::OnEnable()
{
	s_shown.push_back(this);
}

void RangeCircle::OnDisable()
{
	std::erase(s_shown, this);
}

// The tween is stopped before the marker goes back, or it would keep changing a marker that the
// pool may already have given to another skill.
void RangeCircle::Release()
{
	Engine::Tweens::Kill(this);
	if (PoolManager::Pool* pool = PoolManager::Effect())
		pool->Despawn(this);
}

// A failed spawn is logged and becomes null, so a missing template costs the skill its marker and
// does not throw into the skill's code. With no Effect pool at all, null comes back without a log
// line.
RangeCircle* RangeCircle::Spawn(std::string_view prefab, Engine::Transform* parent, std::string_view owner)
{
	PoolManager::Pool* pool = PoolManager::Effect();
	if (!pool)
		return nullptr;
	try
	{
		return pool->Spawn<RangeCircle>(prefab, parent);
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error(std::string(owner) + ": no range marker: " + error.what());
		return nullptr;
	}
}

void RangeCircle::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<RangeCircle>()
	    .Field("SpriteRenderer", &RangeCircle::SpriteRenderer)
	    .Field("FillRenderer", &RangeCircle::FillRenderer);
}

void RangeCircle::RegisterTemplates()
{
	// Built in code: the sprite renderer has no template form.
	const auto layer = [](Engine::GameObject* object, const char* sprite, int order, float alpha)
	{
		auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
		renderer->sprite = Engine::DefaultSprites::Get(sprite);
		renderer->sortingLayerName = "Ground";
		renderer->sortingOrder = order;
		renderer->Properties().SetFloat(Engine::MaterialPropertyBlock::kAlpha, alpha);
		// At scale 1 the circle is one unit in radius: Init scales it by the range radius.
		if (std::string_view(sprite) == "Circle")
			renderer->drawSize = Engine::Vector2{2.0f, 2.0f};
		return renderer;
	};
	// A disc sweeps round like a clock from the top; a box fills from its near end (the marker is
	// turned so that its +y points along the blow).
	const auto marker = [layer](const char* name, const char* sprite, Engine::SpriteFill fill)
	{
		// The builder runs after RegisterTemplates has returned, so it captures by value. The
		// captured name and sprite are bare pointers and need text that lives as long as the
		// program.
		return [name, sprite, fill, layer](Engine::Transform* parent)
		{
			Engine::GameObject* object = Engine::GameObject::Create(name, parent);
			auto* range = object->AddComponent<RangeCircle>();
			range->SpriteRenderer = layer(object, sprite, kAreaOrder, kAreaAlpha);
			// The fill is a child object, so it follows the marker's turn and scale, and its order
			// of 0 + 1 = 1 draws it over the area.
			Engine::SpriteRenderer* filling =
			    layer(Engine::GameObject::Create("Fill", object->GetTransform()), sprite, kAreaOrder + 1, kFillAlpha);
			filling->fill = fill;
			range->FillRenderer = filling;
			return object;
		};
	};
	Engine::Templates::RegisterBuilder(
	    std::string("Prefab/Pooled/Effect/") + SkillPrefabs::RANGE_CIRCLE,
	    marker(SkillPrefabs::RANGE_CIRCLE, "Circle", {Engine::SpriteFill::Method::Radial360, 2, 0.0f, true}));
	Engine::Templates::RegisterBuilder(
	    std::string("Prefab/Pooled/Effect/") + SkillPrefabs::RANGE_BOX,
	    marker(SkillPrefabs::RANGE_BOX, "White", {Engine::SpriteFill::Method::Vertical, 0, 0.0f, true}));
}
