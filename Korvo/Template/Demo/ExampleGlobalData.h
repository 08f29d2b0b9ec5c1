#pragma once

#include <string_view>

#include "Korvo/Save/SerializeDateTime.h"

namespace Korvo::Demo
{

/// Device-wide values of the template features, kept in the device preferences as the JSON of
/// a date-time and saved at every write: when the last cloud save and cloud load happened.
/// A key that holds nothing (nothing has been saved yet) reads as tick 0, the start of the
/// calendar, so every cool-down is over; unreadable text reads the same, with a warning, and is
/// left in place.
class ExampleGlobalData
{
public:
	static SerializeDateTime CloudSaveTime();
	static void SetCloudSaveTime(SerializeDateTime time);
	static SerializeDateTime CloudLoadTime();
	static void SetCloudLoadTime(SerializeDateTime time);

	/// The date-time of a stored text; tick 0 for empty or unreadable text (the latter with a
	/// warning naming `key`).
	static SerializeDateTime Parse(std::string_view text, std::string_view key);

private:
	static SerializeDateTime Read(const char* key);
	static void Write(const char* key, SerializeDateTime time);
};

} // namespace Korvo::Demo
