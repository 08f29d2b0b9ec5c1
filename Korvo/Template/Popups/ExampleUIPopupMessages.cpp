/*
 * Turns the name of an open message into the popup state class to add, by a linear search through
 * a fixed table that maps each name to one class.
 */
#include "Korvo/Template/Popups/ExampleUIPopupMessages.h"

#include <array>
#include <utility>

#include "Korvo/Template/Attendance/ExampleUIAttendancePopupState.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupState.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupState.h"
#include "Korvo/Template/Options/ExampleUILanguagePopupState.h"
#include "Korvo/Template/Options/ExampleUIOptionPopupState.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupState.h"
#include "Korvo/Template/Popups/ExampleUIAttPromptPopupState.h"
#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupState.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupState.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupState.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupState.h"

namespace Korvo::UI
{

StateClass ExampleUIPopupMessages::StateFor(std::string_view msg)
{
	// Built once, on the first call. The keys view string literals, so they stay valid for the
	// whole run. A new popup needs its row here and the array size raised with it: a row too many
	// does not compile.
	static const std::array<std::pair<std::string_view, StateClass>, 11> states = {{
	    {OpenAlertPopup, StateClass::Of<ExampleUIAlertPopupState>()},
	    {OpenAttPromptPopup, StateClass::Of<ExampleUIAttPromptPopupState>()},
	    {OpenAttendancePopup, StateClass::Of<ExampleUIAttendancePopupState>()},
	    {OpenBattlePassPopup, StateClass::Of<ExampleUIBattlePassPopupState>()},
	    {OpenCloudDataPopup, StateClass::Of<ExampleUICloudDataPopupState>()},
	    {OpenLanguagePopup, StateClass::Of<ExampleUILanguagePopupState>()},
	    {OpenNetworkCheckPopup, StateClass::Of<ExampleUINetworkCheckPopupState>()},
	    {OpenSettingPopup, StateClass::Of<ExampleUIOptionPopupState>()},
	    {OpenRatingUsPopup, StateClass::Of<ExampleUIRatingUsPopupState>()},
	    {OpenRewardPopup, StateClass::Of<ExampleUIRewardPopupState>()},
	    {OpenTermsAgreePopup, StateClass::Of<ExampleUITermsAgreePopupState>()},
	}};
	// Compares the text, not the pointer, and the whole name with its case: "OpenSettingPopup"
	// finds the options popup, "openSettingPopup" reaches the empty result below.
	for (const auto& [name, state] : states)
		if (name == msg)
			return state;
	return {};
}

} // namespace Korvo::UI
