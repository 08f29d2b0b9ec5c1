#pragma once

#include "Korvo/DB/TableStatsData.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/combat/buffs/BuffData.h"

/// Rage: on the hero, the Buff row's effect under its skill anchor and the stat bundle the row
/// names, both gone when the buff ends. Other units hold and time it without either.
class Buff_Berserk final : public BuffData
{
public:
	using BuffData::BuffData;

	/// The effect shown while it lasts, from the Ability pool; null when none is shown.
	Engine::Ref<Engine::Transform> EffectObject;

	/// The Stats row the Buff row names, or null.
	const Korvo::Table::TableStatsData* TableStatsData() const;

	void BeginBuff() override;
	void EndBuff() override;

private:
	void ShowEffect(const std::string& effect);
	/// The bundle went on the hero; only then does the end take it off again.
	bool m_statsApplied = false;
};
