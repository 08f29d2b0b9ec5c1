/*
 * Paints the progress bar from the battle pass passed in, keeping no state between calls and
 * skipping widgets that are not there.
 */
#include "Korvo/Template/BattlePass/ExampleUIBattlePassProgress.h"

#include <string>

namespace Korvo::UI
{

void ExampleUIBattlePassProgress::OnRefresh(const UserData::ExampleUserBattlePassData& data)
{
	using Data = UserData::ExampleUserBattlePassData;
	if (Engine::GameObject* star = goStar.Get())
		star->SetActive(data.GetRewardTireMinIndex() < data.GetBattlePassCount());
	if (Engine::Text* tier = textTier.Get())
		tier->text = std::to_string(data.Tier());
	// Decides both the text and the fill, so "MAX" and the full bar appear together, as soon as
	// star equals the maximum.
	const bool growing = data.star < data.GetMaxStarCount();
	if (Engine::Text* range = textStarRange.Get())
		range->text = growing ? std::to_string(data.ViewStar()) + "/" + std::to_string(Data::STARS_PER_TIER) : "MAX";
	// A finished pass shows a full bar rather than an empty one.
	if (Engine::Image* fill = tmageFill.Get())
		fill->fillAmount = growing ? static_cast<float>(data.ViewStar()) / Data::STARS_PER_TIER : 1.0f;
}

} // namespace Korvo::UI
