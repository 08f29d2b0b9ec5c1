/*
 * Turns the tab's button clicks into messages sent through UIStateManager, with a parameter record
 * where the popup takes one. The handlers keep no state of their own: UISampleRunState looks up
 * the popup state for an open message and adds it, while UISampleToastState answers the toast
 * message. OnAttendanceClick_NonFrameWork is the exception, as it calls
 * UIPopupManager_NonFramework directly and sends nothing.
 */
#include "Korvo/Template/Demo/UISample3View.h"

#include <memory>
#include <vector>

#include "Korvo/Template/Attendance/ExampleUIAttendancePopupParam.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupParam.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/SampleToastParam.h"
#include "Korvo/Template/Demo/UIAttendancePopup.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupParam.h"
#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupParam.h"
#include "Korvo/Template/Rewards/ExampleRewardData.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupParam.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/UI/UIBasePopupContextExtention.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::Demo
{

using namespace Korvo::UI;
using UserData::ExampleUserDataManager;

void UISample3View::OnAttendanceClick()
{
	UIStateManager::Send(ExampleEventName::OpenAttendancePopup,
	                     ExampleUIAttendancePopupParam::Create(ExampleUserDataManager::Attendance()));
}

void UISample3View::OnToast()
{
	// UISampleToastState shows this only while it is entered and holds a view; without a view it
	// ignores the message.
	UIStateManager::Send(ExampleEventName::OnToast, SampleToastParam::Create("Toast Text"));
}

void UISample3View::OnAlertClick()
{
	auto record =
	    ExampleUIAlertPopupParam::Create("Hello World")->SetButtonType(ExamplePopupButtonFlags::ConfirmOrCancel);
	// The confirm callback is empty, so confirming runs no code of this tab.
	UIStateManager::Send(ExampleEventName::OpenAlertPopup,
	                     UIBasePopupContextExtention::AddConfirmCallback(record, [] {}));
}

void UISample3View::OnRatingUsClick()
{
	UIStateManager::Send(ExampleEventName::OpenRatingUsPopup);
}

void UISample3View::OnTermsAgreeUsClick()
{
	UIStateManager::Send(ExampleEventName::OpenTermsAgreePopup);
}

void UISample3View::OnNetworkCheckClick()
{
	UIStateManager::Send(
	    ExampleEventName::OpenNetworkCheckPopup,
	    UIBasePopupContextExtention::AddConfirmCallback(ExampleUINetworkCheckPopupParam::Create(), [] {}));
}

void UISample3View::OnRewardSingleClick()
{
	// Create takes a lone reward here and a vector of them in OnRewardMultiClick; both travel
	// under the same message.
	UIStateManager::Send(ExampleEventName::OpenRewardPopup,
	                     ExampleUIRewardPopupParam::Create(std::make_shared<ExampleRewardData>("Reward_Gold", 100.0f)));
}

void UISample3View::OnRewardMultiClick()
{
	// The three reward objects are made anew on each click, so two openings of the popup never
	// share one.
	const std::vector<ExampleUIRewardPopupParam::Reward> rewards{
	    std::make_shared<ExampleRewardData>("Reward_Gold", 50.0f),
	    std::make_shared<ExampleRewardData>("Reward_Gem", 5.0f),
	    std::make_shared<ExampleRewardData>("Reward_Card_106", 1.0f)};
	UIStateManager::Send(ExampleEventName::OpenRewardPopup, ExampleUIRewardPopupParam::Create(rewards));
}

void UISample3View::OnBattlePassClick()
{
	// BattlePass() can give null; the message is sent all the same, with a null pass in its
	// record.
	const auto battlePass = ExampleUserDataManager::BattlePass();
	UIStateManager::Send(ExampleEventName::OpenBattlePassPopup,
	                     ExampleUIBattlePassPopupParam::Create(battlePass ? battlePass->battlePassData : nullptr));
}

void UISample3View::OnAttPromptClick()
{
	UIStateManager::Send(ExampleEventName::OpenAttPromptPopup);
}

void UISample3View::OnSettingClick()
{
	UIStateManager::Send(ExampleEventName::OpenOptionPopup);
}

void UISample3View::OnCloudDataClick()
{
	// The demo has no cloud copy: the popup shows the local data beside "no cloud data".
	UIStateManager::Send(ExampleEventName::OpenCloudDataPopup,
	                     ExampleUICloudDataPopupParam::Create(CloudPopupType::Save));
}

void UISample3View::OnLanguageClick()
{
	UIStateManager::Send(ExampleEventName::OpenLanguagePopup);
}

void UISample3View::OnAttendanceClick_NonFrameWork()
{
	// The record is built just as in OnAttendanceClick, but OpenPopup clones
	// "Prefab/Demo/UIAttendancePopup", the folder plus the class name, and puts the popup on the
	// manager's own stack. The screen state's popups are not involved. Without a manager the click
	// does nothing.
	if (UIPopupManager_NonFramework* manager = UIPopupManager_NonFramework::Instance())
		manager->OpenPopup<UIAttendancePopup>(
		    ExampleUIAttendancePopupParam::Create(ExampleUserDataManager::Attendance()));
}

} // namespace Korvo::Demo
