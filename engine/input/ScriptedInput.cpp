/*
 * Turns a list of timed steps, built by chained calls or read from JSON, into input state. Each
 * Poll walks the whole list, acts on the steps whose time has come and notes progress in the steps
 * themselves. Presses and clicks last a poll rather than a length of time, so a slow frame cannot
 * skip them. Steps that move the pointer are settled afterwards in PollPointer, because there is
 * only one pointer to share.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Engine
{

namespace
{
bool ReadPoint(const nlohmann::json& value, Vector2& out)
{
	if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
		return false;
	out = {value[0].get<float>(), value[1].get<float>()};
	// Checked after the conversion, since a number that is finite as a double may not fit a float.
	return std::isfinite(out.x) && std::isfinite(out.y);
}

bool ReadSeconds(const nlohmann::json& step, const char* field, double& out)
{
	const auto found = step.find(field);
	if (found == step.end() || !found->is_number())
		return false;
	out = found->get<double>();
	// `out` may already hold a refused value, so it is to be used only when this returns true.
	return std::isfinite(out) && out >= 0.0;
}
} // namespace

ScriptedInput& ScriptedInput::Add(Step step)
{
	m_steps.push_back(std::move(step));
	return *this;
}

ScriptedInput& ScriptedInput::Hold(std::vector<KeyCode> keys, double at, double seconds)
{
	Step step{Kind::Hold, at, seconds};
	step.keys = std::move(keys);
	return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Press(KeyCode key, double at)
{
	Step step{Kind::Press, at};
	step.keys = {key};
	return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Click(Vector2 screen, double at)
{
	Step step{Kind::Click, at};
	step.from = step.to = screen;
	return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Drag(Vector2 from, Vector2 to, double at, double seconds)
{
	Step step{Kind::Drag, at, seconds};
	step.from = from;
	step.to = to;
	return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Steer(Vector2 direction, double at, double seconds, std::optional<Vector2> origin)
{
	Step step{Kind::Steer, at, seconds};
	// For steering, `to` holds a direction in units of the joystick's range, not a point on the
	// screen.
	step.to = direction;
	step.origin = origin;
	return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Type(std::string text, double at)
{
	Step step{Kind::Type, at};
	step.text = std::move(text);
	return Add(std::move(step));
}

ScriptedInput& ScriptedInput::Background(double at, double seconds)
{
	return Add(Step{Kind::Background, at, seconds});
}

double ScriptedInput::EndTime() const
{
	// An empty script ends at 0. A hold at 2 for 3 seconds with a background stay at 4 for 10 ends
	// at 5, not 14.
	double end = 0.0;
	// A stay in the background takes real time but no script time: no frame runs meanwhile.
	for (const Step& step : m_steps)
		end = std::max(end, step.at + (step.kind == Kind::Background ? 0.0 : step.seconds));
	return end;
}

Vector2 ScriptedInput::PointerAt(const Step& step, double now, bool first) const
{
	if (step.kind == Kind::Steer)
	{
		// Without an origin the finger lands halfway across and a quarter up: (640, 180) on a 1280
		// by 720 screen.
		const Vector2 origin = step.origin.value_or(Vector2{Screen::Width() * 0.5f, Screen::Height() * 0.25f});
		// The first poll puts the finger down at the origin and later ones move it away, as a
		// floating joystick needs. With a range of 100, direction (0.5, 0) holds it 50 pixels to
		// the right.
		return first ? origin : origin + step.to * Input::JoystickRange();
	}
	// A drag of no length jumps from start to end, which also keeps the division below from
	// dividing by zero.
	if (first || step.kind == Kind::Click || step.seconds <= 0.0)
		return first ? step.from : step.to;
	// A drag at 1 for 2 seconds is a quarter of the way at 1.5.
	const float t = static_cast<float>(std::clamp((now - step.at) / step.seconds, 0.0, 1.0));
	return Vector2::Lerp(step.from, step.to, t);
}

void ScriptedInput::PollPointer(InputState& state, double now)
{
	// Of the pointer steps that are due and not done, the last in the list wins, whatever their
	// times. Those before it are marked done and do not resume.
	Step* active = nullptr;
	for (Step& step : m_steps)
	{
		const bool pointer = step.kind == Kind::Click || step.kind == Kind::Drag || step.kind == Kind::Steer;
		if (!pointer || step.done || step.at > now)
			continue;
		if (active)
			active->done = true; // a later step takes the pointer over
		active = &step;
	}
	// With no step active the button is up, and the mouse stays where the last step left it.
	state.buttons[0] = false;
	if (!active)
		return;
	const bool first = active->firstPoll < 0;
	if (first)
		active->firstPoll = m_poll;
	// The first poll always presses, even if a long frame has passed the step's end, so the
	// release comes a poll later at the earliest. A click is released at its second poll whatever
	// the time.
	const bool over = !first && (active->kind == Kind::Click || now >= active->at + active->seconds);
	// A steer is released where it was held, since its `to` is no position; the others are
	// released exactly at their end point.
	state.mouse = over ? (active->kind == Kind::Steer ? PointerAt(*active, now, false) : active->to)
	                   : PointerAt(*active, now, first);
	state.buttons[0] = !over;
	// Set in the poll that delivers the release, so the next one passes over this step.
	active->done = over;
}

void ScriptedInput::Poll(InputState& state, double now)
{
	++m_poll;
	// Keys are rebuilt at each poll: overlapping holds add up, and a key goes up once no step
	// claims it.
	state.keys.reset();
	for (Step& step : m_steps)
	{
		if (step.at > now)
			continue;
		// The end is excluded: a hold at 1 for 2 seconds is down from 1 until just before 3.
		if (step.kind == Kind::Hold && now < step.at + step.seconds)
			for (KeyCode key : step.keys)
				state.keys[static_cast<size_t>(key)] = true;
		// The key is down in the first poll at or after its time. In the next one m_poll has moved
		// on, so it is released.
		if (step.kind == Kind::Press && (step.firstPoll < 0 || step.firstPoll == m_poll))
		{
			step.firstPoll = m_poll;
			state.keys[static_cast<size_t>(step.keys.front())] = true;
		}
		if (step.kind == Kind::Type && !step.done)
		{
			state.text += step.text;
			step.done = true;
		}
		if (step.kind == Kind::Background && !step.done)
		{
			// Stays that fall due in the same frame add up: 2 and 3 seconds become 5.
			state.background += step.seconds;
			step.done = true;
		}
	}
	PollPointer(state, now);
}

// Checks and adds the steps in order and gives up at the first bad one, so a caller gets a whole
// script or null. Messages count steps from 0.
std::unique_ptr<ScriptedInput> ScriptedInput::FromJson(const nlohmann::json& json, std::string* error)
{
	const auto fail = [error](std::string message)
	{
		if (error)
			*error = std::move(message);
		return nullptr;
	};
	const auto steps = json.is_object() ? json.find("steps") : json.end();
	if (steps == json.end() || !steps->is_array())
		return fail("a script needs a 'steps' array");
	auto script = std::make_unique<ScriptedInput>();
	int index = 0;
	for (const nlohmann::json& step : *steps)
	{
		const std::string where = "step " + std::to_string(index++);
		double at = 0.0, seconds = 0.0;
		if (!step.is_object() || !ReadSeconds(step, "at", at))
			return fail(where + ": 'at' must be seconds, 0 or more");
		// These three need a length in 'for'; for the other actions the field is ignored.
		const bool timed = step.contains("hold") || step.contains("drag") || step.contains("steer");
		if (timed && !ReadSeconds(step, "for", seconds))
			return fail(where + ": 'for' must be seconds, 0 or more");
		Vector2 a, b;
		// A step performs one action, the first found in the order of this chain: one with both
		// 'hold' and 'click' only holds.
		if (const auto hold = step.find("hold"); hold != step.end())
		{
			std::vector<KeyCode> keys;
			// A value that is not an array is walked as an empty one and so ends in the "needs a
			// list" message below.
			for (const nlohmann::json& name : hold->is_array() ? *hold : nlohmann::json::array())
			{
				const auto key = name.is_string() ? KeyCodeFromName(name.get<std::string>()) : std::nullopt;
				if (!key)
					return fail(where + ": 'hold' names a key that does not exist");
				keys.push_back(*key);
			}
			if (keys.empty())
				return fail(where + ": 'hold' needs a list of keys");
			script->Hold(std::move(keys), at, seconds);
		}
		else if (const auto press = step.find("press"); press != step.end())
		{
			const auto key = press->is_string() ? KeyCodeFromName(press->get<std::string>()) : std::nullopt;
			if (!key)
				return fail(where + ": 'press' names a key that does not exist");
			script->Press(*key, at);
		}
		else if (const auto click = step.find("click"); click != step.end())
		{
			if (!ReadPoint(*click, a))
				return fail(where + ": 'click' needs [x, y]");
			script->Click(a, at);
		}
		else if (const auto drag = step.find("drag"); drag != step.end())
		{
			if (!drag->is_array() || drag->size() != 2 || !ReadPoint((*drag)[0], a) || !ReadPoint((*drag)[1], b))
				return fail(where + ": 'drag' needs [[x, y], [x, y]]");
			script->Drag(a, b, at, seconds);
		}
		else if (const auto steer = step.find("steer"); steer != step.end())
		{
			if (!ReadPoint(*steer, a))
				return fail(where + ": 'steer' needs [dx, dy]");
			std::optional<Vector2> origin;
			if (const auto from = step.find("from"); from != step.end())
			{
				if (!ReadPoint(*from, b))
					return fail(where + ": 'from' needs [x, y]");
				origin = b;
			}
			script->Steer(a, at, seconds, origin);
		}
		else if (const auto text = step.find("type"); text != step.end() && text->is_string())
			script->Type(text->get<std::string>(), at);
		else if (step.contains("background"))
		{
			// The length of the stay is the value of 'background' itself.
			if (!ReadSeconds(step, "background", seconds))
				return fail(where + ": 'background' must be seconds, 0 or more");
			script->Background(at, seconds);
		}
		else
			return fail(where + ": no action (hold, press, click, drag, steer, type or background)");
	}
	return script;
}

std::unique_ptr<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& path, std::string& error)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
	{
		error = "it cannot be read";
		return nullptr;
	}
	// One byte more than allowed: a file of exactly the limit passes, while a larger one fills the
	// extra byte and is refused without being read to its end.
	std::string text(kMaxScriptBytes + 1, '\0');
	in.read(text.data(), static_cast<std::streamsize>(text.size()));
	// A file shorter than the buffer sets the end and fail flags as a matter of course, so only
	// `bad` counts as an error.
	if (in.bad())
	{
		error = "it cannot be read";
		return nullptr;
	}
	text.resize(static_cast<size_t>(in.gcount()));
	if (text.size() > kMaxScriptBytes)
	{
		error = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB, more than any script";
		return nullptr;
	}
	// The last argument turns exceptions off; bad text gives a discarded value instead.
	const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
	if (json.is_discarded())
	{
		error = "it is not valid JSON";
		return nullptr;
	}
	return FromJson(json, &error);
}

} // namespace Engine
