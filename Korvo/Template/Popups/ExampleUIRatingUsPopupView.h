#pragma once

#include <vector>

#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupModel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Korvo::UI
{

/// The view of the rating request, on its template "Prefab/Template/TemplateUIRatingUsPopup":
/// stars 1 to the chosen count lit, and a submit button that turns green once a star is chosen.
class ExampleUIRatingUsPopupView : public ExampleUIPopupView<ExampleUIRatingUsPopupModel>
{
public:
	/// The lit stars, in order.
	std::vector<Engine::Ref<Engine::GameObject>> goStars;
	Engine::Ref<Engine::Image> imageSubmissionButton;

	void OnRefresh() override;
	void OnStarClick(int star);
	/// With a star chosen: runs the confirm callback once and closes.
	void OnConfirmClick();
};

} // namespace Korvo::UI
