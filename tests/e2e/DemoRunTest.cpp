// Drives the demo program headless with input scripts, as a player would: a claim, a reward, the
// local save sample, a language switch and back. Checks its screenshots and what it saved.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/platform/Storage.h"

namespace
{
namespace fs = std::filesystem;

/// Where the screenshots go: the folder KORVO_SCREENSHOTS names (to keep them), else `fallback`.
fs::path ShotFolder(const fs::path& fallback)
{
	const char* keep = std::getenv("KORVO_SCREENSHOTS");
	return keep && *keep ? fs::path(keep) : fallback;
}

/// One launch of the demo on `dataDir`, playing `steps` (the JSON of the script's steps) and
/// writing frame `frame` to `shot`; its exit code.
int Launch(const fs::path& dataDir, const std::string& steps, int frame, const fs::path& shot)
{
	const fs::path script = dataDir.parent_path() / (shot.stem().string() + ".json");
	std::ofstream(script) << R"({"steps": [)" << steps << "]}";
	const std::string command = std::string("'") + KORVO_DEMO_BINARY + "' --headless --seed 3 --data-dir '" +
	                            dataDir.string() + "' --input '" + script.string() + "' --frames " +
	                            std::to_string(frame + 2) + " --screenshot '" + shot.string() +
	                            "' --screenshot-frame " + std::to_string(frame) + " >/dev/null 2>&1";
	return std::system(command.c_str());
}

/// The screenshot's pixels; null when it is no picture.
SDL_Surface* Picture(const fs::path& file)
{
	SDL_Surface* loaded = IMG_Load(file.string().c_str());
	if (!loaded)
		return nullptr;
	SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
	SDL_FreeSurface(loaded);
	return pixels;
}

/// How many pixels of the rows [top, bottom) differ between two pictures of one size.
int Differing(SDL_Surface* a, SDL_Surface* b, int top, int bottom)
{
	int count = 0;
	for (int y = top; y < bottom; ++y)
		for (int x = 0; x < a->w; ++x)
			count += static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x] !=
			         static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x];
	return count;
}

// Points on the 540 x 960 screen, y from the bottom, and the keys the script presses.
constexpr const char* kTab3Attendance = "[152, 755]";
constexpr const char* kDayOne = "[120, 620]";
constexpr const char* kTab3Reward = "[152, 493]";
constexpr const char* kTab3Language = "[152, 230]";
constexpr const char* kEnglish = "[270, 645]";
constexpr const char* kKorean = "[270, 586]";
constexpr const char* kTab4 = "[410, 45]";
constexpr const char* kTab5 = "[497, 45]";
constexpr const char* kFileChange = "[142, 570]";
constexpr const char* kFileSave = "[292, 570]";

std::string Click(double at, const char* point)
{
	return R"({"at": )" + std::to_string(at) + R"(, "click": )" + point + "},";
}
std::string Back(double at)
{
	return R"({"at": )" + std::to_string(at) + R"(, "press": "Escape"},)";
}
std::string Steps(std::string steps)
{
	steps.pop_back(); // the last comma
	return steps;
}
} // namespace

TEST(DemoRun, AClaimARewardASaveAndALanguageSwitchAndBackAreKeptAndShown)
{
	TempFolder run;
	const fs::path data = run.Path() / "data";
	const fs::path shots = ShotFolder(run.Path());
	fs::create_directories(shots);

	// The first day of the attendance, the lobby's reward, then the plain save sample.
	const std::string claim = Steps(Click(0.3, kTab3Attendance) + Click(0.8, kDayOne) + Back(1.3) + Back(1.6) +
	                                Click(2.0, kTab3Reward) + Back(2.5) + Click(2.9, kTab4) + Click(3.6, kFileChange) +
	                                Click(3.8, kFileChange) + Click(4.0, kFileSave));
	ASSERT_EQ(Launch(data, claim, 270, shots / "demo-save.png"), 0);
	// Korean, then the tab of localised texts.
	const std::string korean = Steps(Click(0.3, kTab3Language) + Click(0.9, kKorean) + Back(1.4) + Click(1.8, kTab5));
	ASSERT_EQ(Launch(data, korean, 150, shots / "demo-texts-korean.png"), 0);
	// The way back to English, read in Korean.
	const std::string english = Steps(Click(0.3, kTab3Language) + Click(0.9, kEnglish) + Back(1.4) + Click(1.8, kTab5));
	ASSERT_EQ(Launch(data, english, 150, shots / "demo-texts-english.png"), 0);

	SDL_Surface* koreanShot = Picture(shots / "demo-texts-korean.png");
	SDL_Surface* englishShot = Picture(shots / "demo-texts-english.png");
	ASSERT_NE(koreanShot, nullptr);
	ASSERT_NE(englishShot, nullptr);
	EXPECT_EQ(koreanShot->w, 540);
	EXPECT_EQ(koreanShot->h, 960);
	EXPECT_GT(Differing(koreanShot, englishShot, 180, 650), 2000) << "the texts changed language";
	EXPECT_EQ(Differing(koreanShot, englishShot, 0, 100), 0) << "the header stayed as it was";
	SDL_FreeSurface(koreanShot);
	SDL_FreeSurface(englishShot);

	// The plain sample file holds its level as JSON after its version text.
	std::ifstream file(data / "TestData", std::ios::binary);
	std::stringstream plain;
	plain << file.rdbuf();
	EXPECT_NE(plain.str().find(R"("lv":12)"), std::string::npos) << plain.str();

	// The template user data, read as the demo reads it.
	Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	ASSERT_TRUE(Engine::Storage::SetDataFolder(data));
	Korvo::UserData::ExampleUserDataManager::Initialize();
	const auto& saved = Korvo::UserData::ExampleUserDataManager::UserData();
	EXPECT_EQ(saved->user->gold, 100 + 500 + 100) << "the first day's gold and the lobby reward";
	EXPECT_TRUE(saved->attendances->datas.at(0)->IsRewarded());
	EXPECT_FALSE(saved->attendances->datas.at(1)->IsRewarded());
	EXPECT_EQ(saved->system->systemLanguage, Engine::SystemLanguage::English) << "back in English";
	Korvo::UserData::ExampleUserDataManager::Release();
}
