/*
 * Runs the combat code's start-up registrations in one pass: component types, then art and
 * templates mixed in with the remaining types, and finally the names of layers, area masks and
 * sorting layers. It holds no state of its own; the results live in the registries it calls.
 */
#include "game/combat/scene/CombatRegistry.h"

#include "Korvo/Pool/Experimentals/Pool.h"
#include "engine/EngineTypes.h"
#include "engine/TypeRegistry.h"
#include "game/combat/buffs/BuffStatus.h"
#include "game/combat/common/AreaMasks.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/Layers.h"
#include "game/combat/common/SortingLayers.h"
#include "game/combat/items/DropItem.h"
#include "game/combat/items/DropItemCollision.h"
#include "game/combat/items/ItemManager.h"
#include "game/combat/items/ItemTemplates.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/InputManager.h"
#include "game/combat/scene/OverlapStay2DManager.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/scene/TrailBias.h"
#include "game/combat/scene/UIManager.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillActions.h"
#include "game/combat/skills/SkillArt.h"
#include "game/combat/units/BossActor.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"
#include "game/combat/units/MonsterSpawner.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitTag.h"
#include "game/combat/units/UnitTemplates.h"

void CombatRegistry::Register()
{
	// The game's templates hold engine components too; a program has registered them already.
	Engine::EngineTypes::Register();
	Korvo::Experimentals::Pool::RegisterType();
	auto& registry = Engine::TypeRegistry::Instance();
	// Base classes go first: UnitActor before the hero and monster that name it as their base, and
	// MonsterActor before BossActor.
	registry.Register<UnitActor>();
	registry.Register<HeroActor, UnitActor>();
	registry.Register<MonsterActor, UnitActor>();
	registry.Register<BossActor, MonsterActor>();
	registry.Register<UnitManager>();
	UnitTag::RegisterType();
	MonsterSpawner::RegisterType();
	registry.Register<PoolManager>();
	registry.Register<OverlapStay2DManager>();
	registry.Register<InputManager>();
	// Types with a RegisterType of their own are registered through it; that is where
	// CameraManager and DropItemCollision also name their fields, so a new field is added there
	// and not here.
	CameraManager::RegisterType();
	GameHierachy::RegisterType();
	ResourceManager::RegisterType();
	UIManager::RegisterType();
	EffectObject::RegisterType();
	GameConfig::RegisterType();
	RangeCircle::RegisterType();
	// Before any template names its sprites.
	SkillArt::Register();
	RangeCircle::RegisterTemplates();
	UnitTemplates::Register();
	DropItem::RegisterType();
	DropItemCollision::RegisterType();
	ItemManager::RegisterType();
	// Follows the DropItem type, which its builders add to every item. The builders fetch their
	// sprites and layer when they run, so the item art is not needed yet.
	ItemTemplates::Register();
	BuffStatus::Install();
	TrailBias::RegisterType();
	SkillActions::Register();
	Layers::DefineNames();
	AreaMasks::DefineNames();
	// SortingLayers also defines its names on first use, so code that asks for a rank earlier does
	// not depend on this call having run.
	SortingLayers::DefineNames();
}
