#include "game/combat/CombatRegistry.h"

#include "Korvo/Experimentals/Pool.h"
#include "engine/EngineTypes.h"
#include "engine/TypeRegistry.h"
#include "game/combat/AreaMasks.h"
#include "game/combat/BossActor.h"
#include "game/combat/BuffStatus.h"
#include "game/combat/CameraManager.h"
#include "game/combat/DropItem.h"
#include "game/combat/DropItemCollision.h"
#include "game/combat/EffectObject.h"
#include "game/combat/GameConfig.h"
#include "game/combat/GameHierachy.h"
#include "game/combat/HeroActor.h"
#include "game/combat/InputManager.h"
#include "game/combat/ItemManager.h"
#include "game/combat/ItemTemplates.h"
#include "game/combat/Layers.h"
#include "game/combat/MonsterActor.h"
#include "game/combat/MonsterSpawner.h"
#include "game/combat/OverlapStay2DManager.h"
#include "game/combat/PoolManager.h"
#include "game/combat/RangeCircle.h"
#include "game/combat/ResourceManager.h"
#include "game/combat/SkillActions.h"
#include "game/combat/SortingLayers.h"
#include "game/combat/TrailBias.h"
#include "game/combat/UIManager.h"
#include "game/combat/UnitActor.h"
#include "game/combat/UnitManager.h"
#include "game/combat/UnitTag.h"
#include "game/combat/UnitTemplates.h"

void CombatRegistry::Register()
{
	// The game's templates hold engine components too; a program has registered them already.
	Engine::EngineTypes::Register();
	Korvo::Experimentals::Pool::RegisterType();
	auto& registry = Engine::TypeRegistry::Instance();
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
	CameraManager::RegisterType();
	GameHierachy::RegisterType();
	ResourceManager::RegisterType();
	UIManager::RegisterType();
	EffectObject::RegisterType();
	GameConfig::RegisterType();
	RangeCircle::RegisterType();
	RangeCircle::RegisterTemplates();
	UnitTemplates::Register();
	DropItem::RegisterType();
	DropItemCollision::RegisterType();
	ItemManager::RegisterType();
	ItemTemplates::Register();
	BuffStatus::Install();
	TrailBias::RegisterType();
	SkillActions::Register();
	Layers::DefineNames();
	AreaMasks::DefineNames();
	SortingLayers::DefineNames();
}
