#pragma once

#include "Korvo/Template/Demo/UISampleTabs.h"
#include "Korvo/UI/IUIBaseView.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo::Demo
{

/// The lobby's third tab: the buttons that open the template popups and show a toast. The
/// reward buttons show rewards of the template reward table, granted when their popup closes.
class UISample3View : public IUIBaseView<UISample3Model>
{
public:
	Engine::Ref<Engine::Text> testText;

	void OnAttendanceClick();
	void OnToast();
	void OnAlertClick();
	void OnRatingUsClick();
	void OnTermsAgreeUsClick();
	void OnNetworkCheckClick();
	/// A reward popup with one reward of the template reward table.
	void OnRewardSingleClick();
	/// A reward popup with three rewards of the template reward table.
	void OnRewardMultiClick();
	void OnBattlePassClick();
	void OnAttPromptClick();
	void OnSettingClick();
	void OnCloudDataClick();
	void OnLanguageClick();
	void OnAttendanceClick_NonFrameWork();
};

} // namespace Korvo::Demo
