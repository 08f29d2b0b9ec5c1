/*
 * Captured frames and scripted clicks are used to check how the display, developer panels and
 * window state act together. The panel tests run on the platform fixture: a callback issues ImGui
 * calls while frames run, then pixels are read back from Capture. The window tests use no fixture,
 * so they reset the runtime, start the platform and stop it themselves. One draws the same scene
 * in a window and offscreen and compares the two; the other feeds window events to RunFrame and
 * watches the pause state and the frame count.
 */
#include <cstdlib>
#include <cstring>
#include <utility>

#include <SDL.h>
#include <imgui.h>

#include "PlatformFixture.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DevPanels.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace
{
using DevPanelTest = PlatformTest;

// Builds a red disc at the world origin, in front of a camera with a black background, and a green
// 30 x 30 box on a canvas. The comparison test calls it once after each platform start, so both
// frames come from the same objects.
void BuildScene()
{
	GameObject* eye = GameObject::Create("Camera");
	eye->GetTransform()->SetPosition({0, 0, -10});
	eye->AddComponent<Camera>()->backgroundColor = Color::Black();
	auto* disc = GameObject::Create("disc")->AddComponent<ShapeRenderer>();
	disc->color = Color::Red();
	disc->size = {3, 3};
	Canvas* canvas = Canvas::Create("HUD");
	auto* box = static_cast<RectTransform*>(
	    GameObject::CreateWith<RectTransform>("box", canvas->GetTransform())->GetTransform());
	box->SetSizeDelta({30, 30});
	box->SetAnchoredPosition({60, 20});
	box->GetGameObject()->AddComponent<Image>()->color = Color::Green();
}
} // namespace

// The button is black and as large as the area the test looks at, so bright pixels can only come
// from the panel, and a click that misses the panel lands on the button.
TEST_F(DevPanelTest, PanelsDrawOverTheFrameAndKeepThePointerFromTheGameUi)
{
	Canvas* canvas = Canvas::Create("HUD");
	auto* rect = Element("button", canvas->GetTransform(), {0, 0}, {200, 100});
	rect->GetGameObject()->AddComponent<Image>()->color = Color::Black();
	int clicks = 0;
	rect->GetGameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
	int runs = 0;
	const int panel = DevPanels::Add("test",
	                                 [&]
	                                 {
		                                 ++runs;
		                                 ImGui::SetNextWindowPos(ImVec2(0, 0));
		                                 ImGui::SetNextWindowSize(ImVec2(100, 60));
		                                 ImGui::Begin("Cheats");
		                                 ImGui::Text("hello");
		                                 ImGui::End();
	                                 });
	Frames(3);
	EXPECT_EQ(runs, 3) << "panels run every frame, drawn or not";
	const auto frame = Display::Instance().Capture();
	// The sum is compared first and the result adds 1 or 0, so this counts pixels brighter than 60
	// over three channels. The window covers 6000 pixels and 300 are enough, which leaves room for
	// a dark theme.
	int lit = 0;
	for (int y = 0; y < 60; ++y)
		for (int x = 0; x < 100; ++x)
			lit += frame->GetPixel(x, y).r + frame->GetPixel(x, y).g + frame->GetPixel(x, y).b > 60 ? 1 : 0;
	EXPECT_GT(lit, 300) << "the panel's window is in the frame";
	EXPECT_LT(frame->GetPixel(180, 90).r + frame->GetPixel(180, 90).b, 10) << "and only there";
	// On a display 100 pixels high, 80 from the bottom is 20 from the top, inside the panel's 60
	// rows.
	Script().Click({30, 80}, 0.0); // over the panel (y from the bottom)
	Frames(4);
	EXPECT_EQ(clicks, 0);
	// x = 170 is past the panel's 100 columns, so this click must reach the button; it shows that
	// the panel holds back only what is over it.
	Script().Click({170, 20}, 0.0);
	Frames(4);
	EXPECT_EQ(clicks, 1);
	// The callback refers to the local counter, so the panel has to go before the test returns.
	DevPanels::Remove(panel);
	EXPECT_FALSE(DevPanels::Any());
}

TEST_F(DevPanelTest, APanelShowsABitmapThroughItsTextureId)
{
	// Left half red, right half blue: the picture's own pixels, not the font atlas, are drawn.
	auto picture = std::make_shared<Bitmap>(8, 8);
	for (int y = 0; y < 8; ++y)
		for (int x = 0; x < 8; ++x)
			picture->SetPixel(x, y, x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
	const int panel = DevPanels::Add("picture",
	                                 [&]
	                                 {
		                                 ImGui::SetNextWindowPos(ImVec2(0, 0));
		                                 ImGui::Begin("Picture", nullptr, ImGuiWindowFlags_NoDecoration);
		                                 ImGui::Image(DevPanels::Texture(picture), ImVec2(64, 64));
		                                 ImGui::End();
	                                 });
	Frames(1);
	const auto frame = Display::Instance().Capture();
	const ImVec2 padding = ImGui::GetStyle().WindowPadding;
	// Without decoration there is no title bar, so the image starts at the window padding. It is
	// drawn at eight times its size: offset 8 falls on column 1, which is red, and offset 56 on
	// column 7, which is blue, both far from the seam at 32.
	const int left = static_cast<int>(padding.x), top = static_cast<int>(padding.y);
	EXPECT_GT(frame->GetPixel(left + 8, top + 32).r, 200);
	EXPECT_LT(frame->GetPixel(left + 8, top + 32).b, 50);
	EXPECT_GT(frame->GetPixel(left + 56, top + 32).b, 200);
	EXPECT_LT(frame->GetPixel(left + 56, top + 32).r, 50);
	DevPanels::Remove(panel);
}

// Needs a display server: run it with `xvfb-run -a env -u SDL_VIDEODRIVER build/tests/test_engine
// --gtest_filter=DisplayWindow*`. The suite's own runs have no display and skip it.
TEST(DisplayWindowTest, AWindowShowsTheSameFrameAsTheOffscreenSurface)
{
	const char* driver = std::getenv("SDL_VIDEODRIVER");
	const char* display = std::getenv("DISPLAY");
	// An unset driver leaves the choice to SDL and is accepted as long as DISPLAY names something;
	// the dummy driver would open a window that shows nothing.
	if (!display || !*display || (driver && std::strcmp(driver, "dummy") == 0))
		GTEST_SKIP() << "no display server";
	Runtime::Instance().Reset();
	PlatformOptions options;
	options.display = {DisplayMode::Window, 160, 120, "Korvo test"};
	options.audio = AudioMode::Recording;
	ASSERT_TRUE(Platform::Start(options));
	ASSERT_TRUE(Display::Instance().IsWindow());
	BuildScene();
	Application::Instance().RunFrame(1.0 / 60.0);
	const auto shown = Display::Instance().Capture();
	Application::Instance().Shutdown();
	Platform::Stop();

	// Only the mode changes, so size and scene cannot account for a difference between the frames.
	options.display.mode = DisplayMode::Offscreen;
	ASSERT_TRUE(Platform::Start(options));
	BuildScene();
	Application::Instance().RunFrame(1.0 / 60.0);
	const auto offscreen = Display::Instance().Capture();
	Application::Instance().Shutdown();
	Platform::Stop();

	ASSERT_TRUE(shown && offscreen);
	int different = 0;
	for (int y = 0; y < 120; ++y)
		for (int x = 0; x < 160; ++x)
		{
			const Color32 a = shown->GetPixel(x, y), b = offscreen->GetPixel(x, y);
			// A pixel differs when its channel differences add up to more than 24: 8 in each
			// channel still passes. Fewer than 192 of the 19200 pixels may differ.
			different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
		}
	EXPECT_LT(different, 160 * 120 / 100) << "window and offscreen frames agree";
	// Two black frames would agree as well, so the centre must show the red disc.
	EXPECT_GT(shown->GetPixel(80, 60).r, 200);
}

namespace
{
// Queues a window event as if the system had sent it. SDL copies the event into its queue, so the
// local may go out of scope; the fields not set here stay zero.
void PushWindowEvent(Uint8 windowEvent)
{
	SDL_Event event{};
	event.type = SDL_WINDOWEVENT;
	event.window.event = windowEvent;
	SDL_PushEvent(&event);
}
} // namespace

// The dummy video driver makes windows without a display server, so the suite's own runs play it.
TEST(DisplayWindowTest, AWindowInTheBackgroundPausesTheApplicationUnlessItRunsInTheBackground)
{
	Runtime::Instance().Reset();
	PlatformOptions options;
	options.display = {DisplayMode::Window, 160, 120, "Korvo test"};
	options.audio = AudioMode::Recording;
	if (!Platform::Start(options))
		GTEST_SKIP() << "no window can be opened here";
	Application& application = Application::Instance();
	application.RunFrame(1.0 / 60.0);

	PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
	EXPECT_TRUE(application.RunFrame(1.0 / 60.0)) << "an application running in the background goes on";
	EXPECT_FALSE(application.IsPaused());

	application.SetRunInBackground(false);
	// Losing the focus and being minimized are separate ways into the background, each with its
	// own event for the way back.
	const std::pair<Uint8, Uint8> awayAndBack[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
	                                               {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
	for (const auto& [away, back] : awayAndBack)
	{
		const int64_t frames = Time::FrameCount();
		PushWindowEvent(away);
		EXPECT_FALSE(application.RunFrame(1.0 / 60.0));
		EXPECT_TRUE(application.IsPaused());
		// No event is queued before this call, so the pause has to be remembered from the frame
		// before.
		EXPECT_FALSE(application.RunFrame(1.0 / 60.0)) << "it stays in the background until the window is back";
		EXPECT_EQ(Time::FrameCount(), frames);
		PushWindowEvent(back);
		EXPECT_TRUE(application.RunFrame(1.0 / 60.0));
		EXPECT_FALSE(application.IsPaused());
		// The refused frames were not counted, and coming back adds exactly one.
		EXPECT_EQ(Time::FrameCount(), frames + 1);
	}
	application.Shutdown();
	Platform::Stop();
}
