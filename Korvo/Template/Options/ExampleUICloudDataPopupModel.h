#pragma once

#include "Korvo/Save/SerializeDateTime.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the cloud save and load confirmation: whether a cloud copy is given, how long
/// the cool-down since the last action of the popup's kind still runs, and whether the cloud
/// copy is further on than the device's data.
class ExampleUICloudDataPopupModel : public ExampleUIPopupModel<ExampleUICloudDataPopupParam>
{
public:
	bool IsCloudData() const;
	/// The cool-down left at `now` (negative once it is over); zero for another kind.
	TimeSpan GetCloudRemainTime(DateTime now) const;
	TimeSpan GetCloudRemainTime() const;
	bool IsCloudPassRemainTime() const { return GetCloudRemainTime() <= TimeSpan::zero(); }
	/// Save: the cloud copy's level is above the device's (a save would go back); load: below.
	bool IsLagacyData() const;

	static DateTime Now();
};

} // namespace Korvo::UI
