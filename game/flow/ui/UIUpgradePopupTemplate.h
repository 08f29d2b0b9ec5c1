#pragma once

/// The upgrade popup's screen, built in code under "Prefab/UI/UIUpgradePopup": the title, the
/// chapter and the gold, three upgrade rows (each with its locked face) and the two bottom
/// panels, one with the play button and one with the unlock-all button.
class UIUpgradePopupTemplate
{
public:
	static constexpr int kRows = 3;

	static void Register();
};
