#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/run/ResultType.h"
#include "game/flow/ui/BaseUIPopup.h"

/// The end of every game: the win form when the hero leaves the chapter's last room, the lose
/// form when it dies for good. It shows the kills, the room reached and the gold earned; Build
/// writes the play records, sends "PLAY_ENDED", pays the room level x 100 gold (on a loss too)
/// and, on a win, opens the next chapter (4 at most). Confirm (win) or retry (lose) closes it
/// and runs the opener's callback, which starts a new game.
///
/// Openers call, in order: open, SetWinParam or SetLoseParam, SetOnConfirm or SetOnRetry, Build,
/// Focus. The game stands still while it is up.
class UIGameResultPopup : public BaseUIPopup
{
public:
	static constexpr int kGoldPerRoomLevel = 100;
	static constexpr int kLastChapter = 4;

	Engine::Ref<Engine::GameObject> win;
	Engine::Ref<Engine::GameObject> lose;
	Engine::Ref<Engine::Text> earnedLose;
	Engine::Ref<Engine::Text> killsLose;
	Engine::Ref<Engine::Text> levelLose;
	Engine::Ref<Engine::Text> roomLevelWin;
	Engine::Ref<Engine::Text> earnedWin;
	Engine::Ref<Engine::Text> killsWin;
	Engine::Ref<Engine::Text> levelWin;
	Engine::Ref<Engine::Button> confirmButton;
	Engine::Ref<Engine::Button> retryButton;

	ResultType GetResultType() const { return m_resultType; }
	/// The level of the room the game ended in.
	int Level() const { return m_level; }
	float PlaytimeSeconds() const { return m_playtimeSeconds; }
	/// The win form is showing.
	bool IS_CLEARED() const;

	void Initialize() override;
	void Release() override;

	/// The win form: "Chapter {0} Cleared!" with the chapter just cleared, the kills, the room's
	/// name and the gold it pays.
	UIGameResultPopup* SetWinParam(int kills, int level, std::string_view roomName, float playtimeSeconds);
	/// The lose form with the same numbers.
	UIGameResultPopup* SetLoseParam(int kills, int level, std::string_view roomName, float playtimeSeconds);
	UIGameResultPopup* SetOnConfirm(std::function<void()> callback);
	UIGameResultPopup* SetOnRetry(std::function<void()> callback);
	/// Records, analytics, gold and chapter, once per popup and only after a form is set; a second
	/// call would pay and count the same game twice, so it is refused with a log line.
	void Build();

	void OnConfirmClick();
	void OnRetryClick();

protected:
	bool WantsUpdates() const override { return false; }

private:
	void ShowForm(ResultType type, int level, float playtimeSeconds);
	/// Closes the popup, then runs the callback once.
	void CloseThen(std::function<void()>& callback);

	ResultType m_resultType = ResultType::Win;
	int m_level = 0;
	float m_playtimeSeconds = 0.0f;
	bool m_formSet = false;
	bool m_built = false;
	std::function<void()> onConfirm;
	std::function<void()> onRetry;
};
