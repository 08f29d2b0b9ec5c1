#pragma once

#include <functional>
#include <vector>

#include "Korvo/DB/TableUpgradeData.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/analytics/Analytics/Time.h"
#include "game/flow/run/Upgrade.h"
#include "game/flow/ui/BaseUIPopup.h"
#include "game/flow/ui/UIUpgradeElement.h"

/// The popup before every game but a device's first: the three permanent upgrades with their
/// levels and prices, the gold and the chapter. A row's click buys its next level; while every
/// row is still locked an "unlock all" button raises them all to level 1 for free. Its play
/// button closes it, and the opener's close callback gives the hero what was bought.
///
/// The game stands still while it is up; the gold counts up on real time.
class UIUpgradePopup : public BaseUIPopup
{
public:
	/// The all-locked panel (with the unlock-all button) and the normal one (with play).
	Engine::Ref<Engine::GameObject> locked;
	Engine::Ref<Engine::GameObject> unlocked;
	Engine::Ref<Engine::Text> gold;
	Engine::Ref<Engine::Text> chapter;
	std::vector<Engine::Ref<UIUpgradeElement>> uiElements;
	Engine::Ref<Engine::Button> playButton;
	Engine::Ref<Engine::Button> unlockAllButton;

	/// Seconds of the gold counter and of the gold text's flash.
	static constexpr float kTweenSeconds = 0.5f;
	static constexpr float kCounterDelay = 0.01f;

	/// Called once when the popup closes, after its analytics event.
	UIUpgradePopup* SetOnClose(std::function<void()> callback);

	void Initialize() override;
	void Release() override;
	void OnApplicationPause(bool paused) override;

	void OnPlayClick();
	/// Raises every upgrade still at level 0 to level 1, without charge.
	void OnUnlockAllClick();
	/// Buys the message's row: its price at the current level is paid (nothing from level 0 to
	/// 1), then the level rises. A message with no row, a price the gold does not cover when the
	/// message arrives, or a row at its level limit only flashes the gold text.
	void OnUpgradeHandle(const Upgrade& message);
	/// Rows, panels and gold; the gold counts up from 0 with `animation`.
	void Refresh(bool animation);
	/// Counts an integer from `from` to `to` into `callback` on real time, completing a count
	/// still running first.
	void Tween(int from, int to, std::function<void(int)> callback);

protected:
	bool WantsUpdates() const override { return false; }

private:
	/// Pays and levels up; false when refused.
	bool Buy(const Korvo::Table::TableUpgradeData& row);
	void FlashGold();
	void HookButtons();
	/// Whether an upgrade row is still locked: the unlock-all panel is shown then.
	bool AnyLocked() const;

	Analytics::Time m_upgradeTimeSpan;
	std::function<void()> onClose;
	Engine::Tween tween;
	Engine::Tween m_flash;
};
