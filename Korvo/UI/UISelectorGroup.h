#pragma once

#include <functional>
#include <vector>

#include "Korvo/UI/IUISelector.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Korvo::UI
{

/// A group of choices of which one is selected: selecting tells every choice, in list order,
/// whether it is the chosen one, then runs onSelect. A choice that is a component and has been
/// destroyed drops out of the group.
class UISelectorGroup : public Engine::Component
{
public:
	/// Runs after every selection with the chosen selector.
	std::function<void(IUISelector*)> onSelect;

	int Count() const;
	/// Appends a selector unless the group holds it already.
	virtual void AddSelector(IUISelector* selector);
	/// Selects the selector at `index`; an index outside the list is ignored.
	virtual void OnSelect(int index);
	virtual void OnSelect(IUISelector* selector);
	/// The selected selector; null before the first selection or once it is gone.
	virtual IUISelector* GetSelector() const;

protected:
	bool WantsUpdates() const override { return false; }
	/// The live selectors in list order.
	std::vector<IUISelector*> Selectors() const;
	void SetSelected(IUISelector* selector);

private:
	struct Entry
	{
		IUISelector* selector = nullptr;
		/// Set when the selector is a component, so a destroyed one is never called.
		Engine::Ref<Engine::Component> component;
		bool isComponent = false;
		bool IsLive() const { return !isComponent || component; }
	};
	const Entry* Find(const IUISelector* selector) const;

	std::vector<Entry> m_selectorList;
	IUISelector* m_selector = nullptr;
};

} // namespace Korvo::UI
