#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupParam.h"

namespace Korvo::UI
{

/// The model of the rating request: the stars chosen in this visit.
class ExampleUIRatingUsPopupModel : public ExampleUIPopupModel<ExampleUIRatingUsPopupParam>
{
public:
	int star = 0;

	bool IsStarSeleced() const { return star > 0; }
};

} // namespace Korvo::UI
