/*
 * Draws the two sides of the cloud comparison and runs the countdown on the confirm button. A
 * refresh fills both columns and then the button from a single `now`; after that Update repaints
 * the button until the cool-down is over. The two share m_wasOver: OnRenewalButton sets it, and
 * once it is true Update stops repainting until a later refresh finds time left again. A click
 * does not read that flag but asks the model for the time left at that moment.
 */
#include "Korvo/Template/Options/ExampleUICloudDataPopupView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "Korvo/Template/Demo/ExampleLocalizeManager.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/Template/UserData/ExampleUserDatas.h"

namespace Korvo::UI
{

namespace
{
// A label that is not set is skipped, so a form with only some of its labels still fills the
// others.
void Show(const Engine::Ref<Engine::Text>& label, std::string text)
{
	if (label)
		label->SetText(std::move(text));
}
} // namespace

void ExampleUICloudDataPopupView::CloudForm::SetData(const UserData::ExampleUser& user)
{
	Show(TextLevel, std::to_string(user.level));
	Show(TextGem, std::to_string(user.gem));
	Show(TextGold, std::to_string(user.gold));
	SetTime(user.cloudLoadTime);
}

void ExampleUICloudDataPopupView::CloudForm::SetTime(SerializeDateTime time)
{
	Show(TextTime, FormatTime(time));
}

std::string ExampleUICloudDataPopupView::FormatTime(SerializeDateTime time)
{
	if (time.Ticks == 0)
		return {};
	// The player reads the time on the device's clock, as the battle pass counts its days.
	const std::time_t seconds = std::chrono::system_clock::to_time_t(
	    std::chrono::time_point_cast<std::chrono::system_clock::duration>(time.ToDateTime()));
	std::tm local{};
	// localtime_r writes into the tm given here, where plain localtime would share one static
	// buffer.
	localtime_r(&seconds, &local);
	char text[64];
	// tm_year counts from 1900 and tm_mon from 0, hence the two additions: a tm_mon of 0 prints as
	// 01.
	std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
	              local.tm_hour, local.tm_min);
	return text;
}

std::string ExampleUICloudDataPopupView::FormatRemain(TimeSpan span)
{
	// Rounded up, so the label reaches 00:00:00 only when the button turns green.
	const long long total = std::max<long long>(0, std::chrono::ceil<std::chrono::seconds>(span).count());
	char text[40];
	// 3661.2 seconds are rounded up to 3662 and print as 01:01:02; 90000 seconds print as
	// 25:00:00, since the hours are not wrapped at 24.
	std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
	return text;
}

void ExampleUICloudDataPopupView::Update()
{
	// The time left counts down while the popup is open; once over, the button turns green.
	const ExampleUICloudDataPopupModel* model = Model();
	if (model && Param() && !m_wasOver)
		OnRenewalButton();
}

void ExampleUICloudDataPopupView::Refresh(DateTime now)
{
	const ExampleUICloudDataPopupModel* model = Model();
	if (!model || !Param())
		return;
	if (const auto local = UserData::ExampleUserDataManager::User())
	{
		formLocal.SetData(*local);
		// SetData has just written the user's last cloud load time into this label. The device's
		// column shows the current time instead, so this call has to come second.
		formLocal.SetTime(SerializeDateTime(now));
	}
	const bool isCloud = model->IsCloudData();
	if (formCloud.Go)
		formCloud.Go->SetActive(isCloud);
	if (goNotCloudFrame)
		goNotCloudFrame->SetActive(!isCloud);
	// isCloud covers the whole chain of pointers dereferenced here, from the record to the cloud
	// user.
	if (isCloud)
		formCloud.SetData(*Param()->cloudUserDatas->user);
	// Also while the cool-down runs, so the button never shows a stale "available".
	OnRenewalButton(now);
}

void ExampleUICloudDataPopupView::OnRenewalButton(DateTime now)
{
	const ExampleUICloudDataPopupModel* model = Model();
	const ExampleUICloudDataPopupParam* record = Param();
	if (!model || !record)
		return;
	const TimeSpan remain = model->GetCloudRemainTime(now);
	const bool isOver = remain <= TimeSpan::zero();
	m_wasOver = isOver;
	const char* key =
	    record->popupType == CloudPopupType::Save ? "KorvoLocalization_Setting_1012" : "KorvoLocalization_Setting_1013";
	Show(textConfirm, isOver ? Demo::ExampleLocalizeManager::Localize(key) : FormatRemain(remain));
	if (imageConfirmButton)
		imageConfirmButton->sprite = Demo::ExampleResourceManager::GetSprite(isOver ? "Button_Green" : "Button_Gray");
}

void ExampleUICloudDataPopupView::OnCloudActionClick()
{
	const ExampleUICloudDataPopupModel* model = Model();
	if (!model || !model->IsCloudPassRemainTime())
		return;
	RunConfirmOnce();
	OnCloseClick();
}

} // namespace Korvo::UI
