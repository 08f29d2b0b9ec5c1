#pragma once

#include "Korvo/Template/Demo/SampleToastParam.h"
#include "Korvo/UI/IMonoView.h"

/// The toast layer's model; it holds nothing.
struct UISampleToastModel
{
};

namespace Korvo::Demo
{

/// The toast layer, a clone from the demo UI pool ("UISampleToastView") placed on the UI
/// manager's toast root while the lobby runs. Toasts are its children.
class UISampleToastView : public IMonoView<UISampleToastModel>
{
public:
	static constexpr const char* kPoolName = "UISampleToastView";
	static constexpr const char* kToastName = "TemplateUIToast";

	void OnEnter(UISampleToastModel& /*model*/) override {}
	/// Shows one toast; nothing when the pool gives none.
	void OnShow(const SampleToastParam& param);

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::Demo
