#pragma once

/// The result popup's screen, built in code under "Prefab/UI/UIGameResultPopup": a dimmed
/// backdrop, and a win and a lose form, each a card with its title, the room reached, the kills,
/// the gold earned and its one button (confirm, retry).
class UIGameResultPopupTemplate
{
public:
	static void Register();
};
