#pragma once

#include <memory>
#include <string>

#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupModel.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassProgress.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollListDelegate.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// The battle-pass popup: a scrolling list of one cell per tier (cells made from the template
/// at `battlePassRewardFrame`), the progress bar and the season's labels. Every refresh scrolls
/// to the first tier not claimed on both tracks.
class ExampleUIBaseBattlePassPopupView : public ExampleUIPopupView<ExampleUIBattlePassPopupModel>,
                                         public Engine::ScrollListDelegate
{
public:
	static constexpr float kFirstCellSize = 300.0f;

	Engine::Ref<Engine::ScrollList> scroll;
	/// The template path of a tier cell.
	std::string battlePassRewardFrame;
	Engine::Ref<ExampleUIBattlePassProgress> battlePassProgress;
	Engine::Ref<Engine::Text> textSeason;
	Engine::Ref<Engine::Text> textSeasonTime;
	float cellSize = 240.0f;

	void OnEnter(std::shared_ptr<ExampleUIBattlePassPopupModel> model) override;
	void OnRefresh() override;
	/// Scrolls so the cell of `dataIndex` sits near the top.
	void JumpTo(int dataIndex);

	Engine::ScrollListCell* GetCellView(Engine::ScrollList& list, int dataIndex, int cellIndex) override;
	int GetNumberOfCells(Engine::ScrollList& list) override;
	float GetCellViewSize(Engine::ScrollList& list, int dataIndex) override;
	virtual void OnInfoClick() {}

private:
	std::shared_ptr<UserData::ExampleUserBattlePassData> SharedData() const;
	void RefreshSeason(const UserData::ExampleUserBattlePassData& data);
};

} // namespace Korvo::UI
