#pragma once

#include <string_view>

/// The first-session funnel. Each step is reported once per installation, and only while the
/// app is in its first session; a step not reached then is never reported. A step's state is the
/// boolean preference named by its text: absent or true while it is to be reported, 0 after.
class FTUE
{
public:
	/// The first session and the step not reported yet.
	static bool IS_FIRST(std::string_view key);
	/// In the first session: marks the step reported and sends "FTUE_FUNNEL" with the seconds since
	/// the previous step and since the funnel clock started. Does not look at the step's flag.
	static void REPORT(std::string_view key);
	/// REPORT when IS_FIRST holds.
	static void REPORT_IF_FIRST(std::string_view key);
};
