/*
 * Keeps a list of choices it does not own and tells the live ones about each selection; destroyed
 * components stay in the list, but Selectors leaves them out.
 */
#include "Korvo/UI/UISelectorGroup.h"

#include <algorithm>

namespace Korvo::UI
{

const UISelectorGroup::Entry* UISelectorGroup::Find(const IUISelector* selector) const
{
	const auto found = std::find_if(m_selectorList.begin(), m_selectorList.end(),
	                                [selector](const Entry& entry) { return entry.selector == selector; });
	return found == m_selectorList.end() ? nullptr : &*found;
}

std::vector<IUISelector*> UISelectorGroup::Selectors() const
{
	std::vector<IUISelector*> live;
	for (const Entry& entry : m_selectorList)
		if (entry.IsLive())
			live.push_back(entry.selector);
	return live;
}

int UISelectorGroup::Count() const
{
	return static_cast<int>(Selectors().size());
}

void UISelectorGroup::AddSelector(IUISelector* selector)
{
	if (!selector || Find(selector))
		return;
	// Only a component can be checked for destruction later; any other selector counts as live for
	// good, so it must outlive its use here.
	auto* component = dynamic_cast<Engine::Component*>(selector);
	m_selectorList.push_back({selector, component, component != nullptr});
}

void UISelectorGroup::OnSelect(int index)
{
	// The index counts live selectors only: with the first of three destroyed, 0 picks the second.
	const std::vector<IUISelector*> selectors = Selectors();
	if (index >= 0 && index < static_cast<int>(selectors.size()))
		OnSelect(selectors[index]);
}

void UISelectorGroup::SetSelected(IUISelector* selector)
{
	m_selector = selector;
}

void UISelectorGroup::OnSelect(IUISelector* selector)
{
	// Stored first, so handlers that ask GetSelector already get the new choice.
	SetSelected(selector);
	for (IUISelector* each : Selectors())
		each->OnSelectChange(each == selector);
	if (onSelect)
		onSelect(selector);
}

IUISelector* UISelectorGroup::GetSelector() const
{
	const Entry* entry = Find(m_selector);
	return entry && entry->IsLive() ? m_selector : nullptr;
}

} // namespace Korvo::UI
