/*
 * Keeps one version object, filled from a JSON text resource and read again when the resource
 * generation changes. Read checks everything before it fills the result, so a failure gives code 0
 * and an empty name.
 */
#include "Korvo/Core/KorvoVersion.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Korvo
{

namespace
{
constexpr const char* kResource = "korvo_version";
} // namespace

KorvoVersion& KorvoVersion::Instance()
{
	static KorvoVersion version;
	// Starts at -1 so that the first call reads the resource.
	static int generation = -1;
	if (generation != Engine::Resources::Generation())
	{
		// Assigned in place, so references handed out earlier stay valid but show the new values;
		// a version set by SetVersion is overwritten too.
		version = Read();
		generation = Engine::Resources::Generation();
	}
	return version;
}

KorvoVersion KorvoVersion::Read()
{
	KorvoVersion version;
	const auto text = Engine::Resources::LoadText(kResource);
	if (!text)
		return version;
	// With exceptions off, bad JSON gives a discarded value, which fails the is_object test below.
	const auto json = nlohmann::json::parse(*text, nullptr, false);
	// The contains tests must come first, as indexing a constant object needs the key to exist.
	const bool wellFormed = json.is_object() && json.contains("versionCode") &&
	                        json["versionCode"].is_number_integer() && json.contains("versionName") &&
	                        json["versionName"].is_string();
	if (!wellFormed)
	{
		Engine::Log::Error(std::string("text resource \"") + kResource +
		                   "\" must be a JSON object with an integer \"versionCode\" and a text \"versionName\"; "
		                   "the version reads as 0");
		return version;
	}
	// Read as 64 bits so that the range is tested before narrowing to int.
	const auto code = json["versionCode"].get<int64_t>();
	if (code < 0 || code > INT32_MAX)
	{
		Engine::Log::Error(std::string("text resource \"") + kResource + "\": versionCode " + std::to_string(code) +
		                   " is out of range; the version reads as 0");
		return version;
	}
	version.versionCode = static_cast<int>(code);
	version.versionName = json["versionName"].get<std::string>();
	return version;
}

bool KorvoVersion::SetVersion(int first, int middle, int last)
{
	// The largest code is 21473 x 100000 + 99999 = 2147399999, which fits an int; 21474 with full
	// lower parts would not.
	if (first < 0 || first > 21473 || middle < 0 || middle > 99 || last < 0 || last > 999)
	{
		Engine::Log::Error("KorvoVersion::SetVersion(" + std::to_string(first) + ", " + std::to_string(middle) + ", " +
		                   std::to_string(last) + "): the parts must be 0..21473, 0..99 and 0..999");
		return false;
	}
	KorvoVersion& version = Instance();
	// Parts 1, 2 and 3 give code 102003 and name "1.2.3".
	version.versionCode = first * 100000 + middle * 1000 + last;
	version.versionName = std::to_string(first) + "." + std::to_string(middle) + "." + std::to_string(last);
	return true;
}

} // namespace Korvo
