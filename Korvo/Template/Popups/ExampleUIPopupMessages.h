#pragma once

#include <string_view>

#include "Korvo/States/StateClass.h"

namespace Korvo::UI
{

/// The open messages of the template popups and the popup state each one opens, for the screen
/// state that shows them: on a message whose StateFor is set, it adds that popup with the
/// message's parameters.
class ExampleUIPopupMessages
{
public:
	static constexpr const char* OpenAlertPopup = "OpenAlertPopup";
	static constexpr const char* OpenAttPromptPopup = "OpenAttPromptPopup";
	static constexpr const char* OpenAttendancePopup = "OpenAttendancePopup";
	static constexpr const char* OpenBattlePassPopup = "OpenBattlePassPopup";
	static constexpr const char* OpenCloudDataPopup = "OpenCloudDataPopup";
	static constexpr const char* OpenLanguagePopup = "OpenLanguagePopup";
	static constexpr const char* OpenNetworkCheckPopup = "OpenNetworkCheckPopup";
	/// The options popup answers to this name.
	static constexpr const char* OpenSettingPopup = "OpenSettingPopup";
	static constexpr const char* OpenRatingUsPopup = "OpenRatingUsPopup";
	static constexpr const char* OpenRewardPopup = "OpenRewardPopup";
	static constexpr const char* OpenTermsAgreePopup = "OpenTermsAgreePopup";

	/// The popup state a message opens; null for any other message.
	static StateClass StateFor(std::string_view msg);
};

} // namespace Korvo::UI
