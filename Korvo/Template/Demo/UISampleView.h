#pragma once

#include <array>

#include "Korvo/Template/Popups/ExampleUIMenuTab.h"
#include "Korvo/UI/IMonoView.h"
#include "Korvo/UI/UISelectorGroupMenuTab.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo
{
class FiniteStateBase;
}

/// The lobby's model; it holds nothing.
namespace Korvo::Demo
{
struct UISampleModel
{
};

/// The lobby: a header with the template user's level, experience, gold and gems, a tab bar of
/// five menu tabs and the five tab panels. Set on the scene object. The header follows the user
/// data: whatever changes the numbers (a reward granted, a sample), it shows them the next frame.
class UISampleView : public IMonoView<UISampleModel>
{
public:
	static constexpr int kTabCount = 5;
	/// The experience a level takes, as the header shows it.
	static constexpr int kExpPerLevel = 100;

	Engine::Ref<Engine::Text> textUserLevel;
	Engine::Ref<Engine::Text> textUserExp;
	Engine::Ref<Engine::Text> textGold;
	Engine::Ref<Engine::Text> textGem;
	Engine::Ref<UI::UISelectorGroupMenuTab> toggleGroup;
	/// toggleTab1 to toggleTab5.
	std::array<Engine::Ref<UI::ExampleUIMenuTab>, kTabCount> toggleTabs;
	/// viewSample1 to viewSample5.
	std::array<Engine::Ref<Engine::Component>, kTabCount> viewSamples;

	/// The panel of tab `tab` (1 to 5); null outside.
	Engine::Component* TabView(int tab) const;

	void OnEnter(UISampleModel& /*model*/) override {}
	/// Shows the template user's numbers.
	void OnRefresh();
	/// Selects, animated, the tab of the given tab state; nothing for null.
	void OnRefreshTab(const FiniteStateBase* state);

protected:
	/// Builds the tab bar and selects tab 3 at once.
	void Start() override;
	void LateUpdate() override;
	bool WantsUpdates() const override { return true; }

private:
	/// The numbers the header shows: level, exp, gold, gem.
	std::array<int, 4> m_shown{};
	bool m_hasShown = false;
};

} // namespace Korvo::Demo
