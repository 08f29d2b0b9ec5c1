#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/platform/AnalyticsParameter.h"
#include "engine/platform/DependencyStatus.h"

namespace Engine
{

/// The analytics service client. Events (a name and typed parameters) and user properties (a
/// name and a text) are delivered in the order they are sent, each as one JSON object on its own
/// line of "analytics.jsonl" in the data folder and as a console line:
///
///     {"kind":"event","name":"PLAY_STARTED","params":[["IS_FIRST_RUN","YES"],...],"t":12.5}
///     {"kind":"user_property","name":"IS_POSSIBLE_BOT","params":[["value","N/A"]],"t":0.6}
///
/// "t" is the real time in seconds since start-up at which it was sent. The file is appended to,
/// so it holds the record of every launch that used the same data folder.
///
/// Readiness is decided off the main thread: CheckAndFixDependenciesAsync runs the readiness
/// probe on a thread of its own and hands the status back to the main thread through
/// MainThread, where the frame loop delivers it. Until a check reports Available, events are
/// queued (up to kQueueLimit); once it does they go out in order. When it reports anything else
/// the queue and every later event are dropped, and the log says so. Main thread only, except the
/// probe.
class AnalyticsClient
{
public:
	static constexpr std::string_view kFileName = "analytics.jsonl";
	/// The service's predefined name of the main value of an event.
	static constexpr std::string_view kParameterValue = "value";
	static constexpr size_t kQueueLimit = 10000;
	static constexpr std::chrono::milliseconds kCloseWait{2000};

	/// Decides whether the record file can be used; runs on a thread of its own.
	using Probe = std::function<DependencyStatus(const std::filesystem::path& file)>;
	using StatusCallback = std::function<void(DependencyStatus)>;

	/// Starts a readiness check unless one is running (then `onMainThread` waits for that one). The
	/// callback runs on the main thread, from the frame loop, after the client took the status on;
	/// when the status is already known it still comes from the frame loop.
	static void CheckAndFixDependenciesAsync(StatusCallback onMainThread);
	/// The status the last finished check reported; UnavailableOther before.
	static DependencyStatus Status();
	/// A check was started and has not reported yet.
	static bool IsChecking();

	static void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
	static void SetUserProperty(std::string_view name, std::string_view value);
	/// Sent but waiting for readiness.
	static size_t QueuedCount();

	/// Replaces the readiness probe; an empty one restores the default, which checks that the
	/// record file can be opened for appending.
	static void SetProbe(Probe probe);

	/// The end of a run: a check still running gets up to `waitForCheck` to report (so what was
	/// queued can still go out), the record file is closed and the client starts over as if the
	/// process were new. What cannot be delivered is dropped, and the log says how much.
	static void Close(std::chrono::milliseconds waitForCheck = kCloseWait);
};

} // namespace Engine
