/*
 * Turns a program's argument list into LaunchOptions and writes the matching help text. Parse
 * walks the arguments once, splits off an inline value, settles whether the option takes one,
 * fetches it and then stores it by option name. It stops at the first mistake with a message in
 * error, and what earlier arguments stored stays in out. Usage builds its text from the same kind
 * of AppSwitch span, so a program should hand both calls the same switches.
 */
#include "engine/CommandLine.h"

#include <charconv>

namespace Engine
{

namespace
{
// Signs are refused up front because from_chars would take a minus for a signed type such as the
// int64_t of --frames. The whole text must be used up: 600 passes, 600x stops before the x and
// fails, and a number too large for T fails by its error code.
template <typename T> bool ParseNumber(std::string_view text, T& out)
{
	if (text.empty() || text.front() == '+' || text.front() == '-')
		return false;
	const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
	return problem == std::errc() && end == text.data() + text.size();
}

// The result points into the caller's span, or is null when no name matches; with duplicate names
// the first one wins.
const AppSwitch* FindProgramSwitch(std::string_view option, std::span<const AppSwitch> programSwitches)
{
	for (const AppSwitch& programSwitch : programSwitches)
		if (programSwitch.name == option)
			return &programSwitch;
	return nullptr;
}
} // namespace

bool CommandLine::Parse(const std::vector<std::string_view>& arguments, LaunchOptions& out, std::string& error,
                        std::span<const AppSwitch> programSwitches)
{
	for (size_t i = 0; i < arguments.size(); ++i)
	{
		std::string_view option = arguments[i];
		std::optional<std::string_view> inlineValue;
		// Splits at the first equals sign, so --input=a=b gives the value a=b. Arguments without
		// the two dashes are left whole.
		if (const size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos)
		{
			inlineValue = option.substr(equals + 1);
			option = option.substr(0, equals);
		}
		const AppSwitch* programSwitch = FindProgramSwitch(option, programSwitches);
		const bool takesValue = option == "--data-dir" || option == "--seed" || option == "--frames" ||
		                        option == "--screenshot" || option == "--screenshot-frame" || option == "--input" ||
		                        (programSwitch && programSwitch->TakesValue());
		if (!takesValue && inlineValue)
		{
			error = "option " + std::string(option) + " takes no value";
			return false;
		}
		std::string_view value;
		if (takesValue)
		{
			if (!inlineValue && i + 1 >= arguments.size())
			{
				error = "option " + std::string(option) + " needs a value";
				return false;
			}
			// An inline value wins; otherwise the next argument is consumed whatever it looks
			// like. In --seed --headless the second word becomes the seed's value, and ParseNumber
			// refuses it for its leading dash.
			value = inlineValue ? *inlineValue : arguments[++i];
		}
		if (option == "--headless")
			out.headless = true;
		else if (programSwitch)
		{
			// Both lists grow together here, so an index into one fits the other; a switch without
			// a value stores an empty text.
			out.switches.emplace_back(option);
			out.switchValues.emplace_back(value);
		}
		else if (option == "--help" || option == "-h")
			out.help = true;
		else if (option == "--data-dir")
		{
			if (value.empty())
			{
				error = "option --data-dir needs a folder";
				return false;
			}
			out.dataDir = std::filesystem::path(value);
		}
		else if (option == "--seed")
		{
			uint64_t seed = 0;
			if (!ParseNumber(value, seed))
			{
				error = "option --seed needs a whole number from 0 to 18446744073709551615, not '" +
				        std::string(value) + "'";
				return false;
			}
			out.seed = seed;
		}
		else if (option == "--frames")
		{
			int64_t frames = 0;
			if (!ParseNumber(value, frames))
			{
				error = "option --frames needs a whole number of frames, 0 or more, not '" + std::string(value) + "'";
				return false;
			}
			out.frames = frames;
		}
		else if (option == "--screenshot" || option == "--input")
		{
			if (value.empty())
			{
				error = "option " + std::string(option) + " needs a file";
				return false;
			}
			(option == "--input" ? out.inputScript : out.screenshot) = std::filesystem::path(value);
		}
		else if (option == "--screenshot-frame")
		{
			// A 0 parses as a number but is still refused, since frames are counted from 1.
			if (!ParseNumber(value, out.screenshotFrame) || out.screenshotFrame < 1)
			{
				error = "option --screenshot-frame needs a frame number, 1 or more, not '" + std::string(value) + "'";
				return false;
			}
		}
		else if (option.starts_with("-"))
		{
			error = "unknown option " + std::string(option);
			return false;
		}
		else
		{
			error = "unexpected argument '" + std::string(option) + "'";
			return false;
		}
	}
	return true;
}

std::string CommandLine::Usage(std::string_view program, std::string_view summary, std::string_view defaultDataDir,
                               std::span<const AppSwitch> programSwitches)
{
	std::string usage = "usage: " + std::string(program) +
	                    " [--headless] [--data-dir DIR] [--seed N] [--frames N] [--screenshot FILE]\n"
	                    "       [--screenshot-frame N] [--input SCRIPT]";
	for (const AppSwitch& programSwitch : programSwitches)
		usage += " [" + programSwitch.name + (programSwitch.TakesValue() ? " " + programSwitch.valueName : "") + "]";
	usage += "\n";
	usage += std::string(summary) + "\n\n";
	usage += "  --headless      no window, sound to a silent device; fixed 1/60 s frames as fast as the CPU allows\n"
	         "                  (also the mode when no display is there)\n";
	usage += "  --data-dir DIR  where preferences and saves are kept (default " + std::string(defaultDataDir) + ")\n";
	usage += "  --seed N        seeds every random generator, so a run can be repeated\n"
	         "  --frames N      stops after N frames and exits with 0\n"
	         "  --screenshot FILE     writes a frame of the run as a PNG (works headless)\n"
	         "  --screenshot-frame N  the frame to write, counted from 1 (default 1)\n"
	         "  --input SCRIPT  plays a JSON input script instead of the keyboard and mouse\n"
	         "  --help          shows this text\n";
	constexpr size_t kHelpColumn = 16;
	for (const AppSwitch& programSwitch : programSwitches)
	{
		const std::string shown =
		    programSwitch.name + (programSwitch.TakesValue() ? " " + programSwitch.valueName : std::string());
		const size_t width = shown.size();
		// Pads the name to 16 characters, in line with the built-in options above: a name of 9
		// characters gets 7 spaces, and one of 16 or more gets a single space.
		usage +=
		    "  " + shown + std::string(width < kHelpColumn ? kHelpColumn - width : 1, ' ') + programSwitch.help + "\n";
	}
	return usage;
}

} // namespace Engine
