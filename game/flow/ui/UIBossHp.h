#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/units/UnitRef.h"

class UnitActor;

/// The HUD's boss health bar, in the level display's place while a boss is listed with
/// UIManager: the latest listed boss's HP as a bar and a number.
class UIBossHp : public Engine::Component
{
public:
	Engine::Ref<Engine::Image> expGauge;
	Engine::Ref<Engine::Text> level;

	/// The boss shown from now on.
	void Init(UnitActor* boss);
	UnitActor* Boss() const { return m_boss.Get(); }

protected:
	void Update() override;

private:
	UnitRef m_boss;
};
