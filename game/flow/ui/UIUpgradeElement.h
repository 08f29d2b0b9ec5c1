#pragma once

#include "Korvo/DB/TableUpgradeData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One row of the upgrade popup: an Upgrade row's name, level, price and icon, or its locked
/// face while the upgrade is at level 0. Its button (on the unlocked face) asks the popup to buy
/// the next level through an `Upgrade` message.
class UIUpgradeElement : public Engine::Component
{
public:
	Engine::Ref<Engine::GameObject> locked;
	Engine::Ref<Engine::GameObject> unlocked;
	Engine::Ref<Engine::Text> upgradeName;
	Engine::Ref<Engine::Text> upgradeLevel;
	Engine::Ref<Engine::Text> upgradePrice;
	Engine::Ref<Engine::Image> boosterIcon;
	Engine::Ref<Engine::Button> button;

	/// The row shown; null for a slot the table has no row for.
	const Korvo::Table::TableUpgradeData* TableUpgradeData() const { return m_row; }

	/// Takes the row and hooks the button to OnClick (once).
	void Init(const Korvo::Table::TableUpgradeData* row);
	/// Shows the row's level, price and icon when it is unlocked, the locked face when it is not;
	/// the price reads "MAX" and the button stops at the row's level limit.
	void Refresh();
	/// Broadcasts `Upgrade` with the row when the gold covers its price, else with none.
	void OnClick();
	/// The unlocked face is showing.
	bool IsUnlocked() const;

protected:
	bool WantsUpdates() const override { return false; }

private:
	const Korvo::Table::TableUpgradeData* m_row = nullptr;
	bool m_hooked = false;
};
