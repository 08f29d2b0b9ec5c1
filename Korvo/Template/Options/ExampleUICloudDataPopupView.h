#pragma once

#include <string>

#include "Korvo/Save/SerializeDateTime.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvo::UserData
{
class ExampleUser;
}

namespace Korvo::UI
{

/// The view of the cloud save and load confirmation, on its template "Prefab/Template/TamplateUICloudDataPopup":
/// the device's user beside the cloud copy's (or a "no cloud data" frame), and a confirm button
/// that is green with the action's name once the cool-down is over and grey with the time left
/// while it runs. While it runs the button does nothing.
class ExampleUICloudDataPopupView : public ExampleUIPopupView<ExampleUICloudDataPopupModel>
{
public:
	/// One side of the comparison.
	struct CloudForm
	{
		Engine::Ref<Engine::GameObject> Go;
		Engine::Ref<Engine::Text> TextTime;
		Engine::Ref<Engine::Text> TextLevel;
		Engine::Ref<Engine::Text> TextGem;
		Engine::Ref<Engine::Text> TextGold;

		/// The user's numbers and its last cloud load time.
		void SetData(const UserData::ExampleUser& user);
		/// Empty for tick 0 (never), else "yyyy/MM/dd HH:mm".
		void SetTime(SerializeDateTime time);
	};

	CloudForm formLocal;
	CloudForm formCloud;
	Engine::Ref<Engine::GameObject> goNotCloudFrame;
	Engine::Ref<Engine::Image> imageConfirmButton;
	Engine::Ref<Engine::Text> textConfirm;

	void OnRefresh() override { Refresh(ExampleUICloudDataPopupModel::Now()); }
	/// The refresh as of `now`.
	void Refresh(DateTime now);
	/// The confirm button's label and colour as of `now`.
	void OnRenewalButton(DateTime now);
	void OnRenewalButton() { OnRenewalButton(ExampleUICloudDataPopupModel::Now()); }
	/// Once the cool-down is over: runs the confirm callback once and closes.
	void OnCloudActionClick();

	/// "yyyy/MM/dd HH:mm" on the device's local clock, empty for tick 0.
	static std::string FormatTime(SerializeDateTime time);
	/// A span as "HH:mm:ss", rounded up to the second (hours beyond a day go on counting; a
	/// span at or below zero is "00:00:00").
	static std::string FormatRemain(TimeSpan span);

protected:
	void Update() override;
	bool WantsUpdates() const override { return true; }

private:
	bool m_wasOver = false;
};

} // namespace Korvo::UI
