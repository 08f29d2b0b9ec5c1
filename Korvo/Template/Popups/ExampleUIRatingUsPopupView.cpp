/*
 * Lights the stars up to the chosen count and lets the player submit only after a choice.
 */
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupView.h"

#include "Korvo/Template/Demo/ExampleResourceManager.h"

namespace Korvo::UI
{

void ExampleUIRatingUsPopupView::OnRefresh()
{
	const int star = Model() ? Model()->star : 0;
	// Indexes start at 0, stars at 1: a choice of 3 lights indexes 0 to 2, and 0 lights none.
	for (size_t i = 0; i < goStars.size(); ++i)
		if (goStars[i])
			goStars[i]->SetActive(static_cast<int>(i) <= star - 1);
	if (imageSubmissionButton)
		imageSubmissionButton->sprite =
		    Demo::ExampleResourceManager::GetSprite(star <= 0 ? "Button_Gray" : "Button_Green");
}

void ExampleUIRatingUsPopupView::OnStarClick(int star)
{
	if (!Model())
		return;
	Model()->star = star;
	OnRefresh();
}

void ExampleUIRatingUsPopupView::OnConfirmClick()
{
	if (!Model() || !Model()->IsStarSeleced())
		return;
	RunConfirmOnce();
	OnCloseClick();
}

} // namespace Korvo::UI
