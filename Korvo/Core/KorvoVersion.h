#pragma once

#include <string>

namespace Korvo
{

/// The framework's version, read from the text resource "korvo_version", a JSON object
/// {"versionCode": 1000, "versionName": "0.1.0"}. Made on first use; code 0 and no name when the
/// resource is missing or malformed (then logged, naming what was wrong).
class KorvoVersion
{
public:
	int versionCode = 0;
	std::string versionName;

	/// The version object, read again when the resources folder changes.
	static KorvoVersion& Instance();
	static int VersionCode() { return Instance().versionCode; }
	static const std::string& VersionName() { return Instance().versionName; }

	/// Sets the version from its three parts: code first x 100000 + middle x 1000 + last, name
	/// "first.middle.last". Parts out of range (negative, middle above 99, last above 999, first
	/// above 21473) would give codes that collide with or overflow others; they are refused
	/// with a log line, the version left as it was.
	static bool SetVersion(int first, int middle, int last);

private:
	static KorvoVersion Read();
};

} // namespace Korvo
