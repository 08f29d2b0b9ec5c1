#pragma once

#include <array>
#include <memory>

#include "Korvo/States/StateClass.h"
#include "Korvo/Template/Demo/UISampleView.h"
#include "Korvo/UI/BaseUISubState.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/Ref.h"

namespace Korvo::Demo
{

/// The lobby, a screen sub-state of the running screen: the toast layer beside it and five tab
/// panels, of which one is current. Switching ("OnTab" with 0 to 4) slides the new panel in
/// from the side it lies on and the old one out the other way, one and a half panel widths in
/// 0.3 s; the old tab's state leaves when its slide has ended. It starts on tab 3.
class UISampleState : public BaseUISubState<>
{
public:
	using TabPtr = std::shared_ptr<BaseUISubState<>>;
	static constexpr float kSlideSeconds = 0.3f;
	static constexpr float kSlideShift = 1.5f;

	UISampleModel Model;
	Engine::Ref<UISampleView> View;
	/// The tab classes, left to right.
	static const std::array<StateClass, UISampleView::kTabCount>& SubStateTypes();
	/// The position (0 to 4) of the tab of that state among SubStateTypes; -1 for another state.
	static int TabIndexOf(const FiniteStateBase* state);

	const TabPtr& PrevState() const { return m_prevState; }
	const TabPtr& CurState() const { return m_curState; }
	/// The old current tab becomes the previous one and slides away; the new one is uncovered.
	void SetCurState(TabPtr value);

	void OnEnter() override;
	void OnExit() override;
	void OnEvent(EventMessage& msg) override;

	/// Makes tab T current: the running state of T when there is one (a tab still sliding out
	/// stays and comes back), else a new one; then the header and tab bar are redrawn.
	template <typename T> void SetLobbySubState() { SetLobbySubState(StateClass::Of<T>()); }
	void SetLobbySubState(StateClass type);
	/// Slides `current` in and `prev` out; nothing when either is null.
	void OnStateMove(const TabPtr& current, const TabPtr& prev);

private:
	TabPtr m_prevState;
	TabPtr m_curState;
};

} // namespace Korvo::Demo
