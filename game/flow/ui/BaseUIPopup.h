#pragma once

#include <any>
#include <utility>

#include "engine/Component.h"
#include "game/combat/scene/GamePause.h"
#include "game/flow/ui/PopupYieldInstruction.h"

/// Base of the game's popups (ability choice, result, upgrade). A popup is the root component
/// of a template "Prefab/UI/" + its class name; UIPopupManager clones it, gives it its
/// parameter, initialises it, stacks it, and on close releases and destroys it. Popups are
/// never reused.
///
/// For the popups built on it:
/// - Initialize can read Param (ParamAs gives it typed). The popup is not on the stack yet
///   while Initialize runs; a popup that finds it has nothing to show may still close itself
///   there (UIPopupManager::ClosePopup<T>), and it is then released and destroyed as soon as
///   Initialize returns, never stacked.
/// - Pause the game with PauseGame in Initialize and ResumeGame in Release, never with the time
///   scale itself: the pause is counted, so the game stands still until the last popup (or
///   rebirth) lets go, and a popup dropped with its scene gives its pause back by itself.
/// - Register message handlers with `EventManager::AddListener(this, &Popup::Handler)` in
///   Initialize and remove them in Release; they end with the popup in any case.
/// - Every popup needs a way out: a button, or a choice handler, that closes it.
class BaseUIPopup : public Engine::Component
{
public:
	/// The parameter it was opened with; empty when none was given.
	const std::any& Param() const { return m_param; }
	/// The parameter as a V; null when it is something else or none.
	template <typename V> const V* ParamAs() const { return std::any_cast<V>(&m_param); }

	/// Sets the popup up once its parameter is set; the base does nothing.
	virtual void Initialize() {}
	/// Undoes what Initialize set up, on close, before the object is destroyed; the base does nothing.
	virtual void Release() {}
	/// Keeps the parameter in Param.
	virtual void SetParam(std::any param) { m_param = std::move(param); }

	/// Gives the popup the UI's focus; openers call it right after opening.
	void Focus();
	/// A wait for a routine that ends when this popup is gone.
	PopupYieldInstruction WaitForCloseOperation() { return PopupYieldInstruction(this); }

protected:
	/// Holds the game still (time scale 0) while this popup is up; once per popup.
	void PauseGame() { m_pause.Take(); }
	/// Gives this popup's pause back; the game runs again when nothing else holds one.
	void ResumeGame() { m_pause.Give(); }

private:
	std::any m_param;
	GamePause m_pause;
};
