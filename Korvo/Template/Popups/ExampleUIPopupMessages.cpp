#include "Korvo/Template/ExampleUIPopupMessages.h"

#include <array>
#include <utility>

#include "Korvo/Template/ExampleUIAlertPopupState.h"
#include "Korvo/Template/ExampleUIAttPromptPopupState.h"
#include "Korvo/Template/ExampleUIAttendancePopupState.h"
#include "Korvo/Template/ExampleUIBattlePassPopupState.h"
#include "Korvo/Template/ExampleUICloudDataPopupState.h"
#include "Korvo/Template/ExampleUILanguagePopupState.h"
#include "Korvo/Template/ExampleUINetworkCheckPopupState.h"
#include "Korvo/Template/ExampleUIOptionPopupState.h"
#include "Korvo/Template/ExampleUIRatingUsPopupState.h"
#include "Korvo/Template/ExampleUIRewardPopupState.h"
#include "Korvo/Template/ExampleUITermsAgreePopupState.h"

namespace Korvo::UI
{

StateClass ExampleUIPopupMessages::StateFor(std::string_view msg)
{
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
	for (const auto& [name, state] : states)
		if (name == msg)
			return state;
	return {};
}

} // namespace Korvo::UI
