#include "Korvo/Template/Options/ExampleUICloudDataPopupView.h"

#include <chrono>
#include <cstdio>

#include "Korvo/Template/Demo/ExampleLocalizeManager.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/Template/UserData/ExampleUserDatas.h"

namespace Korvo::UI
{

namespace
{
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
	const DateTime when = time.ToDateTime();
	const auto day = std::chrono::floor<std::chrono::days>(when);
	const std::chrono::year_month_day date{day};
	const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::minutes>(when - day)};
	char text[32];
	std::snprintf(text, sizeof text, "%04d/%02u/%02u %02d:%02d", static_cast<int>(date.year()),
	              static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
	              static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
	return text;
}

std::string ExampleUICloudDataPopupView::FormatRemain(TimeSpan span)
{
	const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span).count();
	char text[32];
	std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes / 60),
	              static_cast<long long>(minutes % 60));
	return text;
}

void ExampleUICloudDataPopupView::Refresh(DateTime now)
{
	const ExampleUICloudDataPopupModel* model = Model();
	if (!model || !Param())
		return;
	if (const auto local = UserData::ExampleUserDataManager::User())
	{
		formLocal.SetData(*local);
		formLocal.SetTime(SerializeDateTime(now));
	}
	const bool isCloud = model->IsCloudData();
	if (formCloud.Go)
		formCloud.Go->SetActive(isCloud);
	if (goNotCloudFrame)
		goNotCloudFrame->SetActive(!isCloud);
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
