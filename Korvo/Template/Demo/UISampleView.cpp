/*
 * Draws the lobby's header and tab bar and hands out the tab panels. The numbers are polled from
 * the user data, with m_shown holding the last ones drawn, while the selected tab is pushed in by
 * UISampleState through OnRefreshTab.
 */
#include "Korvo/Template/Demo/UISampleView.h"

#include <string>

#include "Korvo/Template/Demo/UISampleState.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo::Demo
{

Engine::Component* UISampleView::TabView(int tab) const
{
	// Tabs count from 1 and the array from 0: tab 3 reads viewSamples[2], while 0 and 6 give null.
	return tab >= 1 && tab <= kTabCount ? viewSamples[static_cast<size_t>(tab - 1)].Get() : nullptr;
}

void UISampleView::Start()
{
	UI::UISelectorGroupMenuTab* group = toggleGroup.Get();
	if (!group)
		return;
	for (const auto& tab : toggleTabs)
		if (tab)
			group->AddSelector(tab.Get());
	// Selected after the selectors have joined the group; it is the tab UISampleState::OnEnter
	// opens.
	if (UI::ExampleUIMenuTab* third = toggleTabs[2].Get())
		group->OnSelectForce(third);
}

void UISampleView::OnRefresh()
{
	const auto user = UserData::ExampleUserDataManager::User();
	if (!user)
		return;
	const auto show = [](const Engine::Ref<Engine::Text>& label, std::string text)
	{
		if (label)
			label->SetText(std::move(text));
	};
	show(textUserLevel, std::to_string(user->level));
	show(textUserExp, std::to_string(user->exp) + " / " + std::to_string(kExpPerLevel));
	show(textGold, std::to_string(user->gold));
	show(textGem, std::to_string(user->gem));
	m_shown = {user->level, user->exp, user->gold, user->gem};
	m_hasShown = true;
}

void UISampleView::LateUpdate()
{
	// Rewards and samples change the user data from many places; comparing four numbers a frame
	// is cheaper than having every one of them tell the lobby.
	const auto user = UserData::ExampleUserDataManager::User();
	// m_hasShown forces the first draw: a user whose four numbers are all 0 would equal the
	// initial m_shown and leave the labels unwritten.
	if (user && (!m_hasShown || m_shown != std::array<int, 4>{user->level, user->exp, user->gold, user->gem}))
		OnRefresh();
}

void UISampleView::OnRefreshTab(const FiniteStateBase* state)
{
	const int index = UISampleState::TabIndexOf(state);
	if (index < 0 || !toggleGroup)
		return;
	if (UI::ExampleUIMenuTab* tab = toggleTabs[static_cast<size_t>(index)].Get())
		toggleGroup->OnSelect(tab, true);
}

} // namespace Korvo::Demo
