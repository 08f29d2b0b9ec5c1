/*
 * Tests the attendance week as plain data and through its popup: which day is current, which days
 * can be claimed, when a reward is paid and how the device's clock moves the week on. The data
 * tests build their own week, while the popup tests send an open message with an attendance record
 * and take the state that is then on top. A claim marks the day at once and opens a reward popup,
 * and closing that popup adds the gold. Templates and user data must be set up before a popup is
 * opened.
 */
#include <chrono>
#include <memory>

#include "Korvo/Events/EventName.h"

#include "Korvo/Template/Attendance/ExampleUIAttendanceElement.h"
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupState.h"
#include "Korvo/Template/Popups/ExampleUITemplates.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupState.h"
#include "TemplateFixture.h"
#include "UserDataFolder.h"

using namespace Korvo;
using namespace Korvo::UI;
using Korvo::UserData::ExampleUserAttendance;
using Korvo::UserData::ExampleUserDataManager;

namespace
{
class AttendanceTest : public TemplateTest
{
protected:
	void SetUp() override
	{
		TemplateTest::SetUp();
		ExampleUITemplates::Register();
		ExampleUserDataManager::Initialize();
	}
	// A week of its own, apart from the record that the user data manager holds, so changing it
	// does not affect the manager's.
	static ExampleUserAttendance Week()
	{
		ExampleUserAttendance week;
		week.Initialize();
		week.Start();
		return week;
	}
	// The popup is read straight after the message is sent, so this relies on Send handling it
	// before returning.
	std::shared_ptr<ExampleUIAttendancePopupState> Open()
	{
		UIStateManager::Send(ExampleUIPopupMessages::OpenAttendancePopup,
		                     ExampleUIAttendancePopupParam::Create(ExampleUserDataManager::Attendance()));
		return Top<ExampleUIAttendancePopupState>();
	}
	// The index counts from 0, so cell 0 shows "DAY 1". The result is null if the element is of
	// another type.
	static ExampleUIAttendanceElement* Cell(ExampleUIAttendancePopupState& popup, int index)
	{
		return dynamic_cast<ExampleUIAttendanceElement*>(popup.View()->elementList[static_cast<size_t>(index)].Get());
	}

	// Built together with the fixture, so it is in place before SetUp initialises the user data.
	UserDataFolder folder;
};
} // namespace

TEST_F(AttendanceTest, AFreshWeekHasEveryDayOfTheTableUnclaimed)
{
	const ExampleUserAttendance week = Week();
	ASSERT_EQ(week.datas.size(), 7u);
	EXPECT_EQ(week.curIndex, 0);
	EXPECT_EQ(week.datas[0]->key, "Attendance_10001");
	for (const auto& day : week.datas)
		EXPECT_FALSE(day->IsRewarded()) << day->key;
	EXPECT_TRUE(week.IsAttendanceReward());
}

TEST_F(AttendanceTest, ANewDayMovesOnOnlyPastAClaimedDayAndAFullWeekStartsAgain)
{
	ExampleUserAttendance week = Week();
	week.OnNewDay();
	EXPECT_EQ(week.curIndex, 0) << "today was not claimed";
	week.datas[0]->SetReward();
	week.OnNewDay();
	EXPECT_EQ(week.curIndex, 1);

	// Jumps to the last day by hand; with that day claimed, the next new day wraps to 0 and clears
	// the claims.
	week.curIndex = 6;
	week.datas[6]->SetReward();
	week.OnNewDay();
	EXPECT_EQ(week.curIndex, 0);
	ASSERT_EQ(week.datas.size(), 7u);
	EXPECT_FALSE(week.datas[0]->IsRewarded()) << "a new week of unclaimed days";
}

TEST_F(AttendanceTest, EarlierDaysMustAllBeClaimed)
{
	ExampleUserAttendance week = Week();
	week.datas[0]->SetReward();
	EXPECT_TRUE(week.IsPrevAttendanceRewarded(week.datas[1].get()));
	EXPECT_FALSE(week.IsPrevAttendanceRewarded(week.datas[2].get()));
	// This check looks only at the position in the week: day index 2 passes although index 1 is
	// still unclaimed, and index 3 lies ahead.
	week.curIndex = 2;
	EXPECT_TRUE(week.IsPastAndPresentRewardDay(week.datas[2].get()));
	EXPECT_FALSE(week.IsPastAndPresentRewardDay(week.datas[3].get()));
}

TEST_F(AttendanceTest, ClaimingTodayOpensItsRewardWhichIsGrantedOnClose)
{
	const auto popup = Open();
	ASSERT_NE(popup, nullptr);
	ExampleUIAttendanceElement* today = Cell(*popup, 0);
	EXPECT_EQ(today->textDay->text, "DAY 1");
	EXPECT_TRUE(today->goToday->IsActiveSelf());
	EXPECT_FALSE(today->goDone->IsActiveSelf());
	// Read before the click, because the claim and the payment are separate steps and only the
	// closing of the reward popup may change the gold.
	const int gold = ExampleUserDataManager::User()->gold;

	today->rewardElement->OnClick();
	EXPECT_TRUE(today->data->IsRewarded());
	EXPECT_TRUE(today->goDone->IsActiveSelf());
	const auto reward = Top<ExampleUIRewardPopupState>();
	ASSERT_NE(reward, nullptr) << "the reward popup is on top";
	// Compares pointers, so the popup must show the day's own reward object and not an equal one.
	EXPECT_EQ(reward->Model()->RewardAt(0), today->data->GetReward().get());
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_EQ(ExampleUserDataManager::User()->gold, gold + 500);
	EXPECT_EQ(Top<ExampleUIAttendancePopupState>(), popup);
}

TEST_F(AttendanceTest, AClaimedOrLaterDayCannotBeClaimed)
{
	const auto popup = Open();
	Cell(*popup, 0)->OnRewardClick();
	UIStateManager::Send(EventName::ClosePopup);
	// Index 0 has just been claimed and index 3 is still ahead, so both clicks must leave the
	// attendance popup on top.
	for (int index : {0, 3})
	{
		Cell(*popup, index)->OnRewardClick();
		EXPECT_EQ(Top<ExampleUIAttendancePopupState>(), popup) << "no reward popup for day " << index + 1;
	}
	EXPECT_FALSE(Cell(*popup, 3)->data->IsRewarded());
	UIStateManager::Send(ExampleUIAttendanceElement::OnRewardAttendance);
	EXPECT_EQ(Top<ExampleUIAttendancePopupState>(), popup) << "a message without a day does nothing";
}

TEST_F(AttendanceTest, AViewWithFewerCellsShowsTheFirstDaysAndAnEmptyWeekIsFilled)
{
	// Registered after SetUp, so the popup opened below is built with these five cells while the
	// week still has seven days.
	Engine::Templates::RegisterBuilder(
	    "Prefab/Template/TemplateUIAttendancePopup",
	    [](Engine::Transform* parent)
	    {
		    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Five", parent);
		    auto* view = object->AddComponent<ExampleUIAttendancePopupView>();
		    for (int i = 0; i < 5; ++i)
			    view->elementList.emplace_back(Engine::GameObject::Create("Cell", object->GetTransform())
			                                       ->AddComponent<ExampleUIAttendanceElement>());
		    return object;
	    });
	// Neither Initialize nor Start has run on this record, so it has no days until the popup fills
	// it.
	auto empty = std::make_shared<ExampleUserAttendance>();
	UIStateManager::Send(ExampleUIPopupMessages::OpenAttendancePopup, ExampleUIAttendancePopupParam::Create(empty));
	const auto popup = Top<ExampleUIAttendancePopupState>();
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(empty->datas.size(), 7u) << "filled on opening";
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(Cell(*popup, i)->data, empty->datas[static_cast<size_t>(i)]) << i;
}

TEST_F(AttendanceTest, ANewDayOnTheDevicesClockMovesTheWeekOnPastAClaimedDay)
{
	using std::chrono::hours;
	auto& data = *ExampleUserDataManager::UserData();
	const auto& week = ExampleUserDataManager::Attendance();
	// Simply the present moment, whatever the weekday; the later checks add hours to it.
	const Korvo::DateTime monday = std::chrono::time_point_cast<Korvo::TimeSpan>(std::chrono::system_clock::now());
	EXPECT_FALSE(data.CheckNewDay(monday)) << "the first opening only notes its day";
	week->datas[0]->SetReward();
	EXPECT_FALSE(data.CheckNewDay(monday + hours(1))) << "the same day";
	EXPECT_EQ(week->curIndex, 0);
	EXPECT_TRUE(data.CheckNewDay(monday + hours(24)));
	EXPECT_EQ(week->curIndex, 1) << "the next day is the one to claim";
	EXPECT_TRUE(week->IsAttendanceReward(week->datas[1].get()));
	EXPECT_FALSE(data.CheckNewDay(monday)) << "a clock set back changes nothing";
	// The result tells that a new day was noted, not that the week moved: it is true here although
	// the index stays at 1.
	EXPECT_TRUE(data.CheckNewDay(monday + hours(48)));
	EXPECT_EQ(week->curIndex, 1) << "an unclaimed day stays today";

	// Loads the user data again, so the record is fetched anew below instead of through the
	// earlier references.
	ExampleUserDataManager::Initialize();
	EXPECT_EQ(ExampleUserDataManager::Attendance()->curIndex, 1) << "the move was saved";
	EXPECT_FALSE(ExampleUserDataManager::UserData()->CheckNewDay(monday + hours(48))) << "so was its day";
}

TEST_F(AttendanceTest, OpeningThePopupOnALaterDayOffersThatDay)
{
	auto& data = *ExampleUserDataManager::UserData();
	const Korvo::DateTime yesterday =
	    std::chrono::time_point_cast<Korvo::TimeSpan>(std::chrono::system_clock::now()) - std::chrono::hours(24);
	// Notes yesterday as the last day seen. With the first day claimed, opening the popup must run
	// the new-day check itself to reach index 1.
	data.CheckNewDay(yesterday);
	data.attendances->datas[0]->SetReward();
	data.Save();
	const auto popup = Open();
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(data.attendances->curIndex, 1);
	Cell(*popup, 1)->OnRewardClick();
	EXPECT_TRUE(data.attendances->datas[1]->IsRewarded()) << "the second day is claimable today";
}
