#pragma once

#include <vector>

#include "Korvo/Template/Demo/ExampleUILanguageFrame.h"
#include "Korvo/Template/Options/ExampleUILanguagePopupModel.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "engine/Ref.h"

namespace Korvo::UI
{

/// The view of the language chooser, on its template "Prefab/Template/TemplateUILanguagePopup":
/// one button per language, the current one highlighted.
class ExampleUILanguagePopupView : public ExampleUIPopupView<ExampleUILanguagePopupModel>
{
public:
	std::vector<Engine::Ref<Demo::ExampleUILanguageFrame>> languageFrames;

	void OnRefresh() override
	{
		for (const auto& frame : languageFrames)
			if (frame)
				frame->OnRenewal();
	}
};

} // namespace Korvo::UI
