#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Component.h"

/// The developer statistics overlay: frame times (best, average and worst of each sample
/// second, as frames per second or milliseconds) and the damage the hero's side dealt per damage
/// sample (current, average and peak). It hides itself when it wakes unless the test mode is on,
/// so the game never shows it; shown, it draws itself as a developer panel.
class UIStatistics : public Engine::Component
{
public:
	enum class DisplayMode
	{
		FPS = 0,
		MS = 1,
	};

	/// Damage texts; "-" until the first sample.
	std::string cur = "-";
	std::string avg = "-";
	std::string max = "-";
	/// Frames per damage sample; set in the scene.
	int sampleRate = 50;
	/// Frame texts; "-" until the first sample.
	std::string fpsBest = "-";
	std::string fpsAvg = "-";
	std::string fpsWorst = "-";
	DisplayMode displayMode = DisplayMode::FPS;
	/// Seconds of unscaled time per frame sample.
	float sampleDuration = 1.0f;

	/// Counts one frame of `unscaledSeconds`; writes the frame texts once a sample's time is full.
	void CountFrame(float unscaledSeconds);
	/// Takes one damage sample from the run's damage counter and empties it.
	void SampleDamage();

	/// "{0:0}": the whole number nearest to `value` (halves away from zero); "-" for a value
	/// with no such number (a frame of no time gives an endless rate).
	static std::string Whole(double value);

	static void RegisterType();

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void Update() override;
	void FixedUpdate() override;

private:
	void DrawPanel() const;

	/// The frame the next damage sample is due after.
	int64_t m_frame = 0;
	/// Damage samples taken.
	int m_accAvg = 0;
	int64_t m_accDamage = 0;
	int m_peak = 0;
	int frames = 0;
	float duration = 0.0f;
	float bestDuration = std::numeric_limits<float>::max();
	float worstDuration = 0.0f;
	int m_panel = 0;
};
