#include "game/combat/items/DropItem.h"

#include <exception>
#include <string>

#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/common/UtilTask.h"
#include "game/combat/items/ItemManager.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/units/UnitActor.h"

namespace
{
/// The flight ends a little before its configured time, when the item is all but there.
constexpr float kFlightShare = 0.95f;
} // namespace

void DropItem::Awake()
{
	m_collider = GetComponentInChildren<Engine::Collider2D>(true);
}

void DropItem::Init(std::string_view key)
{
	if (m_collider)
		m_collider->SetEnabled(true);
	m_tableItemData = Korvo::Table::Table::Item::GetData(key);
}

void DropItem::GetDropItem(UnitActor* unit)
{
	if (!unit || IsFlying() || !GetGameObject()->IsActiveInHierarchy())
		return;
	if (m_collider)
		m_collider->SetEnabled(false);
	if (ItemManager* items = ItemManager::Instance())
		items->Remove(this);
	m_flight = StartCoroutine(Flight(UnitRef(unit), UtilTask::Refresh(m_source)));
}

Engine::Routine DropItem::Flight(UnitRef unit, Engine::CancellationToken token)
{
	// Each step closes the given fraction of what is left of the way, so the item homes in on a
	// moving collector and its curve shapes the approach.
	const Engine::AnimationCurve curve = GameConfig::AnimationCurveForDropItem();
	const float moveTime = GameConfig::DropItemMoveTime();
	const float end = moveTime * kFlightShare;
	float t = 0.0f;
	while (end > t && unit)
	{
		t += Engine::Time::FixedDeltaTime();
		Korvo::Util::TranslateLerpUnclamped(GetTransform(), unit->GetPosition(), curve.Evaluate(t / moveTime));
		co_await Engine::WaitFixedStep();
		if (token.IsCancellationRequested())
			co_return;
	}
	UnitActor* collector = unit.Get();
	if (collector)
		GetDropItemInternal(*collector);
	else
		ReturnToPool();
}

void DropItem::GetDropItemInternal(UnitActor& unit)
{
	if (const Korvo::Table::TableItemData* row = m_tableItemData)
		IRunBridge::Current().AddExp((unit.stats.ExpBonus() + 1.0f) * static_cast<float>(row->value()));
	ReturnToPool();
}

void DropItem::ReturnToPool()
{
	PoolManager::Pool* pool = PoolManager::Unit();
	if (!pool)
	{
		GetGameObject()->SetActive(false);
		return;
	}
	try
	{
		pool->Despawn(this);
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error("drop item '" + GetGameObject()->GetName() +
		                   "' could not go back to its pool: " + error.what());
		GetGameObject()->SetActive(false);
	}
}

void DropItem::OnDisable()
{
	UtilTask::Cancel(m_source);
	// Parked while lying (the run's release): it is no longer in the room.
	if (ItemManager* items = ItemManager::Instance())
		items->Remove(this);
}

void DropItem::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<DropItem>();
}
