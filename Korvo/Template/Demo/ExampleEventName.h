#pragma once

namespace Korvo::Demo
{

/// The messages of the demo, sent through the screen-state manager. The value is the constant's
/// name except for OpenOptionPopup and OnMenuTab.
struct ExampleEventName
{
	static constexpr const char* OpenAlertPopup = "OpenAlertPopup";
	static constexpr const char* OpenAttendancePopup = "OpenAttendancePopup";
	static constexpr const char* OpenRewardPopup = "OpenRewardPopup";
	static constexpr const char* OpenRatingUsPopup = "OpenRatingUsPopup";
	static constexpr const char* OpenTermsAgreePopup = "OpenTermsAgreePopup";
	static constexpr const char* OpenNetworkCheckPopup = "OpenNetworkCheckPopup";
	static constexpr const char* OpenBattlePassPopup = "OpenBattlePassPopup";
	static constexpr const char* OpenAttPromptPopup = "OpenAttPromptPopup";
	static constexpr const char* OpenCloudDataPopup = "OpenCloudDataPopup";
	static constexpr const char* OpenLanguagePopup = "OpenLanguagePopup";
	static constexpr const char* OpenOptionPopup = "OpenSettingPopup";
	static constexpr const char* OnRewardAttendance = "OnRewardAttendance";
	static constexpr const char* OnToast = "OnToast";
	static constexpr const char* OnMenuTab = "OnTab";
	static constexpr const char* OnLanguage = "OnLanguage";
	static constexpr const char* OnNewDay = "OnNewDay";
	static constexpr const char* OnBattlePassRewardFree = "OnBattlePassRewardFree";
	static constexpr const char* OnBattlePassRewardPremium = "OnBattlePassRewardPremium";
	static constexpr const char* OnBattlePassReflash = "OnBattlePassReflash";
	static constexpr const char* OnBattlePassPrevRewardFree = "OnBattlePassPrevRewardFree";
	static constexpr const char* OnBattlePassPrevRewardPremium = "OnBattlePassPrevRewardPremium";
};

/// The device preference keys of the template features; only the two cloud times are used.
struct ExamplePlayerPrefsName
{
	static constexpr const char* USER_GUID = "UserGuid";
	static constexpr const char* SERVICE_LOGIN = "ServiceLogin";
	static constexpr const char* TERMS = "Terms";
	static constexpr const char* CLOUD_SAVE_TIME = "CloudSaveTime";
	static constexpr const char* CLOUD_LOAD_TIME = "CloudLoadTime";
	static constexpr const char* TABLE_INDEX = "TableIndex";
	static constexpr const char* IAP_PURCHASE_COUNT = "IAPPurchaseCount";
	static constexpr const char* OPTION_PUSH_OFF = "OptionPushOff";
	static constexpr const char* REQUEST_REVIEW = "RequestReview";
	static constexpr const char* PROLOGUE = "Prologue";
};

/// The demo's pools by name; only UI is made.
struct ExamplePoolName
{
	static constexpr const char* UI = "DemoUIPool";
	static constexpr const char* DemoActorPool = "DemoActorPool";
};

} // namespace Korvo::Demo
