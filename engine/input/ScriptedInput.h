#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputSource.h"
#include "engine/math/Vector2.h"

namespace Engine
{

/// Input played from a timeline, for headless runs and tests. Times are seconds of real time
/// from when the source is set. There is one pointer: a click holds it for one frame, a drag
/// moves it from one point to another, a steer holds the on-screen joystick in a direction
/// (pressing at `origin`, then holding at origin + direction x the joystick's range). When
/// pointer steps overlap, the one that started last has the pointer.
class ScriptedInput final : public InputSource
{
public:
	ScriptedInput& Hold(std::vector<KeyCode> keys, double at, double seconds);
	/// Down for one frame.
	ScriptedInput& Press(KeyCode key, double at);
	ScriptedInput& Click(Vector2 screen, double at);
	ScriptedInput& Drag(Vector2 from, Vector2 to, double at, double seconds);
	/// `origin` defaults to the middle of the lower quarter of the screen.
	ScriptedInput& Steer(Vector2 direction, double at, double seconds, std::optional<Vector2> origin = std::nullopt);
	ScriptedInput& Type(std::string text, double at);
	/// Sends the application to the background for `seconds` of real time, stepping no frame.
	ScriptedInput& Background(double at, double seconds);

	/// When the last step ends.
	double EndTime() const;

	/// Reads {"steps": [{"at": seconds, one of "hold": [keys] + "for", "press": key,
	/// "click": [x, y], "drag": [[x, y], [x, y]] + "for", "steer": [dx, dy] + "for" (+ "from":
	/// [x, y]), "type": text, "background": seconds}]}; null with the reason in `error` on bad
	/// input.
	static std::unique_ptr<ScriptedInput> FromJson(const nlohmann::json& json, std::string* error);
	/// A script file; null with the reason in `error` when it cannot be read, is larger than
	/// kMaxScriptBytes (only that much is ever read, so a endless device cannot exhaust memory)
	/// or is no script.
	static std::unique_ptr<ScriptedInput> Load(const std::filesystem::path& path, std::string& error);
	static constexpr size_t kMaxScriptBytes = 16u << 20;

	void Poll(InputState& state, double now) override;

private:
	enum class Kind
	{
		Hold,
		Press,
		Click,
		Drag,
		Steer,
		Type,
		Background,
	};
	struct Step
	{
		Kind kind;
		double at = 0.0;
		double seconds = 0.0;
		std::vector<KeyCode> keys;
		Vector2 from, to;
		std::optional<Vector2> origin;
		std::string text;
		int64_t firstPoll = -1;
		bool done = false;
	};
	ScriptedInput& Add(Step step);
	void PollPointer(InputState& state, double now);
	Vector2 PointerAt(const Step& step, double now, bool first) const;

	std::vector<Step> m_steps;
	int64_t m_poll = 0;
};

} // namespace Engine
