/*
 * Runs the lobby's tab switching: a menu message carries an index, SetLobbySubState finds or adds
 * the state of that tab, SetCurState turns the current state into the previous one, and
 * OnStateMove animates both panels. The outgoing state stays with UIStateManager until its slide
 * completes, so two tab states can run side by side. The table in SubStateTypes serves the index
 * lookup and also decides the slide direction, so its order must match the tab bar.
 */
#include "Korvo/Template/Demo/UISampleState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExampleUIManager.h"
#include "Korvo/Template/Demo/UISampleTabStates.h"
#include "Korvo/Template/Demo/UISampleToastState.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Korvo::Demo
{

using Engine::RectTransform;
using Engine::TweenShortcuts;
using Engine::Vector2;

namespace
{
// Gives null for a null tab, a tab without a view, or a transform that is not a RectTransform.
RectTransform* PanelOf(const UISampleState::TabPtr& tab)
{
	Engine::Transform* owner = tab ? tab->OwnerView() : nullptr;
	return owner ? dynamic_cast<RectTransform*>(owner) : nullptr;
}

/// Moves a panel's anchors by `shift` panel widths; its offsets stay zero all the way, so the
/// panel is exactly its anchor rectangle.
void Slide(RectTransform* rect, Vector2 fromMin, Vector2 fromMax, float shift, std::function<void()> onDone)
{
	rect->SetAnchors(fromMin, fromMax);
	TweenShortcuts::AnchorMin(rect, {fromMin.x + shift, fromMin.y}, UISampleState::kSlideSeconds)
	    .OnUpdate([rect] { rect->SetOffsetMin(Vector2::Zero()); });
	auto max = TweenShortcuts::AnchorMax(rect, {fromMax.x + shift, fromMax.y}, UISampleState::kSlideSeconds)
	               .OnUpdate([rect] { rect->SetOffsetMax(Vector2::Zero()); });
	// The completion hangs on the max tween alone, so it runs once per slide and not once per
	// anchor.
	if (onDone)
		max.OnComplete(std::move(onDone));
}
} // namespace

const std::array<StateClass, UISampleView::kTabCount>& UISampleState::SubStateTypes()
{
	static const std::array<StateClass, UISampleView::kTabCount> types{
	    StateClass::Of<UISample1State>(), StateClass::Of<UISample2State>(), StateClass::Of<UISample3State>(),
	    StateClass::Of<UISample4State>(), StateClass::Of<UISample5State>()};
	return types;
}

// The index counts from 0, whereas UISampleView::TabView counts from 1: UISample3State is 2 here
// and panel 3 there.
int UISampleState::TabIndexOf(const FiniteStateBase* state)
{
	const auto& types = SubStateTypes();
	for (size_t i = 0; i < types.size(); ++i)
		if (types[i].IsExactly(state))
			return static_cast<int>(i);
	return -1;
}

void UISampleState::OnEnter()
{
	BaseUISubState<>::OnEnter();
	ExampleUIManager* ui = ExampleUIManager::Instance();
	View = ui ? ui->UISampleView() : nullptr;
	if (View)
		View->OnEnter(Model);
	UIStateManager::Instance()->AddSubStateImmediately<UISampleToastState>();
	// On the first entry there is no current state yet, so SetCurState finds no previous one and
	// the tab appears without a slide.
	SetLobbySubState<UISample3State>();
}

void UISampleState::OnExit()
{
	BaseUISubState<>::OnExit();
	UIStateManager::Instance()->RemoveSubStateImmediately<UISampleToastState>();
}

void UISampleState::OnEvent(EventMessage& msg)
{
	BaseUISubState<>::OnEvent(msg);
	int tab = -1;
	if (msg.Msg() != ExampleEventName::OnMenuTab || !IEventParamExtensions::TryCast(msg.InParams(), tab))
		return;
	const auto& types = SubStateTypes();
	// Guards the array access: 0 to 4 pass, while -1 or 5 leaves the current tab as it is.
	if (tab >= 0 && tab < static_cast<int>(types.size()))
		SetLobbySubState(types[static_cast<size_t>(tab)]);
}

void UISampleState::SetLobbySubState(StateClass type)
{
	// Choosing the current tab again must end here; otherwise one state would be both current and
	// previous, and the end of its slide would remove it.
	if (m_curState && type.IsExactly(m_curState.get()))
		return;
	UIStateManager* manager = UIStateManager::Instance();
	// A tab still sliding out is running: it comes back as it is, without a second entry.
	if (TabPtr running = manager->GetSubState(type))
		SetCurState(std::move(running));
	else
		SetCurState(manager->AddSubStateImmediately(type, nullptr));
	if (View)
	{
		View->OnRefresh();
		View->OnRefreshTab(m_curState.get());
	}
}

void UISampleState::SetCurState(TabPtr value)
{
	// Saved before m_curState is overwritten, so OnStateMove gets both ends of the switch.
	if (m_curState)
		m_prevState = m_curState;
	m_curState = std::move(value);
	if (m_prevState)
		OnStateMove(m_curState, m_prevState);
	if (m_curState)
		m_curState->OnActive();
}

void UISampleState::OnStateMove(const TabPtr& current, const TabPtr& prev)
{
	if (!current || !prev)
		return;
	RectTransform* curRect = PanelOf(current);
	RectTransform* prevRect = PanelOf(prev);
	if (!curRect || !prevRect)
		return;
	const int currentIndex = TabIndexOf(current.get());
	const int prevIndex = TabIndexOf(prev.get());
	// Going from index 2 to 4, fromLeft is false, start is 1.5 and shift is -1.5: the new panel's
	// horizontal anchors run from 1.5 and 2.5 to 0 and 1, the old panel's from 0 and 1 to -1.5 and
	// -0.5.
	const bool fromLeft = currentIndex < prevIndex;
	const float shift = fromLeft ? kSlideShift : -kSlideShift;
	const float start = fromLeft ? -kSlideShift : kSlideShift;

	// Both panels stop where they stand; a pending removal of either goes with its tween.
	Engine::Tweens::Kill(curRect);
	Engine::Tweens::Kill(prevRect);
	Slide(curRect, {start, 0.0f}, {start + 1.0f, 1.0f}, shift, nullptr);
	// The callback keeps the class and looks the state up when the slide ends, so a state already
	// removed by then is simply not found.
	const StateClass prevClass = prev->Class();
	Slide(prevRect, {0.0f, 0.0f}, {1.0f, 1.0f}, shift,
	      [prevClass]
	      {
		      UIStateManager* manager = UIStateManager::Instance();
		      if (auto leaving = manager->GetSubState(prevClass))
			      manager->RemoveSubStateImmediately(leaving);
	      });
}

} // namespace Korvo::Demo
