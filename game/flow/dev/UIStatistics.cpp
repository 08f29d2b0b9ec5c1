/*
 * Measures frame times and damage and shows both as text. Update feeds every frame to CountFrame,
 * while FixedUpdate takes damage samples at its own pace, counted in frames; both paths only write
 * text fields, which DrawPanel reads. The damage counter belongs to GameManager and is emptied by
 * each sample, so a sample holds what was added since the one before.
 */
#include "game/flow/dev/UIStatistics.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/DevPanels.h"
#include "game/combat/common/Team.h"
#include "game/combat/units/UnitManager.h"
#include "game/flow/app/AppLaunch.h"
#include "game/flow/run/GameManager.h"

void UIStatistics::CountFrame(float unscaledSeconds)
{
	duration += unscaledSeconds;
	++frames;
	bestDuration = std::min(bestDuration, unscaledSeconds);
	worstDuration = std::max(worstDuration, unscaledSeconds);
	// The sample closes on the frame that fills it and so may run a little over; the averages
	// divide by the time really counted.
	if (duration < sampleDuration)
		return;
	if (displayMode == DisplayMode::MS)
	{
		fpsBest = Whole(bestDuration * 1000.0);
		// 60 frames in 1.0 second give 16.67, shown as "17".
		fpsAvg = Whole(duration * 1000.0 / frames);
		fpsWorst = Whole(worstDuration * 1000.0);
	}
	else
	{
		// The shortest frame gives the highest rate: 0.01 seconds is 100. A frame of no time gives
		// infinity, which Whole turns into "-".
		fpsBest = Whole(1.0 / bestDuration);
		fpsAvg = Whole(frames / static_cast<double>(duration));
		fpsWorst = Whole(1.0 / worstDuration);
	}
	frames = 0;
	duration = 0.0f;
	worstDuration = 0.0f;
	// The largest float, so that the first frame of the next sample replaces it.
	bestDuration = std::numeric_limits<float>::max();
}

void UIStatistics::SampleDamage()
{
	GameManager* manager = GameManager::Instance();
	if (!manager)
		return;
	const int damage = manager->accDamage;
	++m_accAvg;
	m_accDamage += damage;
	cur = std::to_string(damage);
	m_peak = std::max(m_peak, damage);
	// The average runs over all samples taken, not a recent window, and drops the fraction: 100,
	// 50 and 25 give 175 / 3 = 58. The count was raised above, so it is not zero here.
	avg = std::to_string(m_accDamage / m_accAvg);
	max = std::to_string(m_peak);
	manager->accDamage = 0;
}

std::string UIStatistics::Whole(double value)
{
	// Beyond this a double holds no fraction, and the rounding would overflow.
	constexpr double kLargest = 1e15;
	if (!std::isfinite(value) || std::fabs(value) > kLargest)
		return "-";
	return std::to_string(std::llround(value));
}

void UIStatistics::Awake()
{
	// Counted from here, so the first sample is not a burst catching up with the frames of the
	// scenes before.
	m_frame = Engine::Time::FrameCount();
	if (!AppLaunch::TEST_ENABLED)
		GetGameObject()->SetActive(false);
}

void UIStatistics::OnEnable()
{
	m_panel = Engine::DevPanels::Add("Statistics", [this] { DrawPanel(); });
}

void UIStatistics::OnDisable()
{
	Engine::DevPanels::Remove(m_panel);
	m_panel = 0;
}

void UIStatistics::Update()
{
	CountFrame(Engine::Time::UnscaledDeltaTime());
}

void UIStatistics::FixedUpdate()
{
	if (!Korvo::Util::IsPassFrame(m_frame, sampleRate))
		return;
	// Moves on by a fixed step, from 100 to 150 at a rate of 50, so a late sample does not shift
	// the later ones. It comes before the enemy check so that quiet stretches leave no backlog of
	// due samples.
	m_frame += sampleRate;
	// Nothing to measure while no enemy is left.
	if (const UnitManager* units = UnitManager::Instance(); units && units->GetUnitCount(Team::Player2) == 0)
		return;
	// The return above does not empty the counter, so damage not yet sampled waits there for a
	// later sample.
	SampleDamage();
}

void UIStatistics::DrawPanel() const
{
	// Kept in the lower right corner, clear of the test panel.
	constexpr float kMargin = 8.0f;
	const ImGuiViewport* screen = ImGui::GetMainViewport();
	// The last argument makes the position that of the window's lower right corner: on a 1920 by
	// 1080 screen it stays at 1912, 1072, and longer text grows the window up and to the left.
	ImGui::SetNextWindowPos(ImVec2(screen->Size.x - kMargin, screen->Size.y - kMargin), ImGuiCond_Always,
	                        ImVec2(1.0f, 1.0f));
	ImGui::SetNextWindowBgAlpha(0.6f);
	const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
	                               ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing |
	                               ImGuiWindowFlags_NoNav;
	if (ImGui::Begin("Statistics", nullptr, flags))
	{
		const char* unit = displayMode == DisplayMode::MS ? "ms " : "fps";
		ImGui::Text("%s     best %-5s avg %-5s worst %s", unit, fpsBest.c_str(), fpsAvg.c_str(), fpsWorst.c_str());
		ImGui::Text("damage  cur  %-5s avg %-5s max   %s", cur.c_str(), avg.c_str(), max.c_str());
	}
	ImGui::End();
}

void UIStatistics::RegisterType()
{
	auto& registry = Engine::TypeRegistry::Instance();
	// The names carry no numbers, so keep them in the order of the enumerators.
	registry.RegisterEnum<DisplayMode>({"FPS", "MS"});
	registry.Register<UIStatistics>()
	    .Field("sampleRate", &UIStatistics::sampleRate)
	    .Field("displayMode", &UIStatistics::displayMode)
	    .Field("sampleDuration", &UIStatistics::sampleDuration);
}
