/*
 * Draws the attendance, reward and battle pass popups with their registered templates and checks
 * the captured frame. Each test sends an open message, takes a frame through Screen and probes one
 * point with Lit, which proves that something is drawn there but not that the layout is right. Two
 * of them also claim a reward first and close the popup it brings up, so that the frame shows the
 * popup below.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Korvo/Events/EventName.h"

#include "Korvo/Template/Attendance/ExampleUIAttendanceElement.h"
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupState.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupState.h"
#include "Korvo/Template/Popups/ExampleUITemplates.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupState.h"
#include "TemplateFixture.h"
#include "UserDataFolder.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"

using namespace Korvo;
using namespace Korvo::UI;
using Korvo::UserData::ExampleUserDataManager;

namespace
{
/// The template popups on an offscreen phone display, laid out on a 1080 x 1920 canvas.
class TemplateScreenTest : public TemplatePlatformTest
{
protected:
	void SetUp() override
	{
		TemplatePlatformTest::SetUp();
		// The canvas is the one the base SetUp made, so that call has to come first.
		auto* canvas = root->GetGameObject()->GetComponent<Engine::Canvas>();
		// Fits the 1080 x 1920 layout to the 540 x 960 display, the half scale that Lit counts on.
		canvas->scaleMode = Engine::Canvas::ScaleMode::ScaleWithScreenSize;
		ExampleUITemplates::Register();
		ExampleUserDataManager::Initialize();
	}

	/// The frame after a few frames of layout; kept as docs/screenshots/<name>.png when
	/// KORVO_SCREENSHOTS names the folder.
	static std::shared_ptr<Engine::Bitmap> Screen(const std::string& name)
	{
		Frames(2);
		auto frame = Engine::Display::Instance().Capture();
		// An unset or empty variable saves nothing. A failed capture is not saved either and comes
		// back as null, which is why callers assert on the frame.
		if (const char* folder = std::getenv("KORVO_SCREENSHOTS"); frame && folder && *folder)
			frame->SavePng(std::filesystem::path(folder) / (name + ".png"));
		return frame;
	}
	/// Whether the pixel at a point given in 1080 x 1920 layout units (from the centre) is lit.
	static bool Lit(const Engine::Bitmap& frame, float x, float y)
	{
		// The first 0.5 finds the centre, the second turns layout units into pixels. The point
		// (-300, 220) becomes 270 - 150 = 120 across and 480 - 110 = 370 down; y is subtracted
		// because layout y grows upwards and pixel rows grow downwards.
		const int px = static_cast<int>(frame.Width() * 0.5f + x * 0.5f);
		const int py = static_cast<int>(frame.Height() * 0.5f - y * 0.5f);
		const Engine::Color32 colour = frame.GetPixel(px, py);
		// Adds the channels, so a near black background does not count: (20, 20, 20) makes 60 and
		// is still dark.
		return colour.r + colour.g + colour.b > 60;
	}

	UserDataFolder folder;
};
} // namespace

TEST_F(TemplateScreenTest, TheAttendancePopupShowsTheWeekWithTodayClaimed)
{
	UIStateManager::Send(ExampleUIPopupMessages::OpenAttendancePopup,
	                     ExampleUIAttendancePopupParam::Create(ExampleUserDataManager::Attendance()));
	const auto popup = Top<ExampleUIAttendancePopupState>();
	ASSERT_NE(popup, nullptr);
	// Claims the first day by sending the message with that day's data, so no click on the element
	// is needed. The reward popup then lies over the week and is captured first.
	UIStateManager::Send(ExampleUIAttendanceElement::OnRewardAttendance,
	                     ExampleUserDataManager::Attendance()->datas[0]);
	const auto reward = Screen("template-attendance-claim");
	ASSERT_NE(reward, nullptr);
	// Closes just the reward popup on top, leaving the attendance popup for the second frame.
	UIStateManager::Send(EventName::ClosePopup);
	const auto week = Screen("template-attendance");
	ASSERT_NE(week, nullptr);
	EXPECT_TRUE(Lit(*week, 0.0f, 0.0f)) << "the window is drawn";
}

TEST_F(TemplateScreenTest, TheMultiRewardPopupShowsItsRewardsInRows)
{
	// Three rewards, so the multi template is used; their kinds and items come from the table rows
	// of these keys.
	UIStateManager::Send(ExampleUIPopupMessages::OpenRewardPopup,
	                     ExampleUIRewardPopupParam::Create(std::vector<ExampleUIRewardPopupParam::Reward>{
	                         std::make_shared<ExampleRewardData>("Reward_Gold", 500.0f),
	                         std::make_shared<ExampleRewardData>("Reward_Gem", 20.0f),
	                         std::make_shared<ExampleRewardData>("Reward_ShopCardBox_1", 1.0f)}));
	ASSERT_NE(Top<ExampleUIRewardPopupState>(), nullptr);
	const auto frame = Screen("template-reward-multi");
	ASSERT_NE(frame, nullptr);
	EXPECT_TRUE(Lit(*frame, -300.0f, 220.0f)) << "the first reward";
}

TEST_F(TemplateScreenTest, TheBattlePassListsTheTiersUnderItsProgress)
{
	// Set before the popup opens so that its view is filled from this value. 37 stars read "7/10"
	// below, as the three full tens are left out.
	ExampleUserDataManager::BattlePass()->battlePassData->star = 37;
	UIStateManager::Send(ExampleUIPopupMessages::OpenBattlePassPopup);
	const auto popup = Top<ExampleUIBattlePassPopupState>();
	ASSERT_NE(popup, nullptr);
	UIStateManager::Send(ExampleUIBattlePassRewardElement::OnBattlePassRewardFree,
	                     std::make_shared<ExampleRewardStorageData>("Reward_Gold", 300.0f), 1);
	// Takes away the popup the claim laid over the list; the battle pass stays open and is what
	// the frame shows.
	UIStateManager::Send(EventName::ClosePopup);
	const auto frame = Screen("template-battlepass");
	ASSERT_NE(frame, nullptr);
	EXPECT_EQ(popup->View()->battlePassProgress->textStarRange->text, "7/10");
	EXPECT_TRUE(Lit(*frame, -60.0f, 200.0f)) << "the cells are drawn";
}
