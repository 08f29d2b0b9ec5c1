/*
 * Feeds a scrolling list of battle-pass tiers and keeps the progress bar and season labels in step
 * with it. OnEnter registers this view as the list's delegate, and the list then calls back for
 * the number, size and content of its cells. OnRefresh does nothing without data; otherwise it
 * scrolls first, then redraws the bar, the active cells and the labels.
 */
#include "Korvo/Template/BattlePass/ExampleUIBaseBattlePassPopupView.h"

#include <chrono>

#include "Korvo/Template/BattlePass/ExampleUIBaseBattlePassRewardElement.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace Korvo::UI
{

void ExampleUIBaseBattlePassPopupView::OnEnter(std::shared_ptr<ExampleUIBattlePassPopupModel> model)
{
	UIBasePopupView<ExampleUIBattlePassPopupModel>::OnEnter(std::move(model));
	if (Engine::ScrollList* list = scroll.Get())
	{
		// The delegate is set before ReloadData because the list gets its cell count and sizes
		// through it.
		list->SetDelegate(this);
		list->ReloadData();
	}
	OnRefresh();
}

void ExampleUIBaseBattlePassPopupView::OnRefresh()
{
	const UserData::ExampleUserBattlePassData* data = Model() ? Model()->Data() : nullptr;
	if (!data)
		return;
	JumpTo(data->GetRewardTireMinIndex());
	if (ExampleUIBattlePassProgress* progress = battlePassProgress.Get())
		progress->OnRefresh(*data);
	if (Engine::ScrollList* list = scroll.Get())
		list->RefreshActiveCellViews();
	RefreshSeason(*data);
}

void ExampleUIBaseBattlePassPopupView::JumpTo(int dataIndex)
{
	if (Engine::ScrollList* list = scroll.Get())
		list->JumpToDataIndex(dataIndex, 0.1f, 0.0f, true, Engine::Ease::InExpo, 0.1f);
}

Engine::ScrollListCell* ExampleUIBaseBattlePassPopupView::GetCellView(Engine::ScrollList& list, int dataIndex, int)
{
	auto* cell = dynamic_cast<ExampleUIBaseBattlePassRewardElement*>(
	    list.GetCellView("BattlePassReward",
	                     [this](Engine::Transform* content) -> Engine::ScrollListCell*
	                     {
		                     Engine::GameObject* clone = Engine::Templates::Instantiate(battlePassRewardFrame, content);
		                     return clone ? clone->GetComponent<ExampleUIBaseBattlePassRewardElement>() : nullptr;
	                     }));
	// Filling is done outside the factory lambda, so a cell the list returns without calling it
	// still gets the data of this index. A failed clone or cast leaves null, which goes back to
	// the list unfilled.
	if (cell)
		cell->OnEnter(SharedData(), dataIndex);
	return cell;
}

int ExampleUIBaseBattlePassPopupView::GetNumberOfCells(Engine::ScrollList&)
{
	const UserData::ExampleUserBattlePassData* data = Model() ? Model()->Data() : nullptr;
	return data ? data->GetBattlePassCount() : 0;
}

float ExampleUIBaseBattlePassPopupView::GetCellViewSize(Engine::ScrollList&, int dataIndex)
{
	// Index 0 has the fixed size 300; the others use cellSize, 240 unless changed.
	return dataIndex == 0 ? kFirstCellSize : cellSize;
}

std::shared_ptr<UserData::ExampleUserBattlePassData> ExampleUIBaseBattlePassPopupView::SharedData() const
{
	return Model() && Model()->Param() ? Model()->Param()->Data : nullptr;
}

void ExampleUIBaseBattlePassPopupView::RefreshSeason(const UserData::ExampleUserBattlePassData& data)
{
	if (Engine::Text* season = textSeason.Get())
		season->text = "SEASON";
	if (Engine::Text* remain = textSeasonTime.Get())
	{
		// The cast drops part hours, so less than one hour left counts as 0 and reads "Season
		// over". With 53 hours left, 53 / 24 = 2 and 53 % 24 = 5 give "Ends in 2d 5h".
		const auto hours = std::chrono::duration_cast<std::chrono::hours>(data.GetSeasonRemainTime()).count();
		remain->text = hours <= 0 ? "Season over"
		                          : "Ends in " + std::to_string(hours / 24) + "d " + std::to_string(hours % 24) + "h";
	}
}

} // namespace Korvo::UI
