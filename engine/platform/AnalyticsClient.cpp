/*
 * Writes analytics records to a file and the console once a readiness check has approved the file.
 * Until then Send queues them; a detached worker runs the probe, and Apply, on the main thread,
 * opens the file, empties the queue and then runs the callbacks. Worker and main thread share one
 * Check object, kept alive by shared pointers, so a late report stays harmless after Close.
 */
#include "engine/platform/AnalyticsClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/platform/Storage.h"

namespace Engine
{

namespace
{
constexpr std::string_view kEvent = "event";
constexpr std::string_view kUserProperty = "user_property";
constexpr std::string_view kConsoleColour = "41BE4F";

struct Record
{
	// A view, so it must point at text that outlives the queue, such as the constants above.
	std::string_view kind;
	std::string name;
	std::vector<AnalyticsParameter> parameters;
	double time = 0.0;
};

/// One readiness check. The worker writes `finished` and `status` under the mutex; everything
/// else belongs to the main thread.
struct Check
{
	std::mutex mutex;
	std::condition_variable reported;
	bool finished = false;
	DependencyStatus status = DependencyStatus::UnavailableOther;

	// Set once the status was taken on or Close gave up waiting; a report that comes later is
	// ignored.
	bool consumed = false;
	std::filesystem::path file;
	std::vector<AnalyticsClient::StatusCallback> callbacks;
};

// Main thread state; Close replaces it whole and carries over only the probe.
struct Client
{
	bool decided = false;
	DependencyStatus status = DependencyStatus::UnavailableOther;
	std::shared_ptr<Check> check;
	std::deque<Record> queue;
	std::FILE* file = nullptr;
	std::filesystem::path path;
	AnalyticsClient::Probe probe;
	bool warnedFull = false;
	bool warnedWrite = false;
};

Client& State()
{
	// Never destroyed, so it stays usable while other statics are torn down at exit.
	static Client* client = new Client();
	return *client;
}

// Runs on the worker thread, so it touches no client state. Opening creates the file when it is
// missing.
DependencyStatus DefaultProbe(const std::filesystem::path& file)
{
	const int probe = Storage::OpenFile(file, O_WRONLY | O_APPEND | O_CREAT);
	if (probe < 0)
		return DependencyStatus::UnavailableOther;
	::close(probe);
	return DependencyStatus::Available;
}

std::string Line(const Record& record)
{
	// Starts as an array so that a record without parameters gives [] and not null; pairs of name
	// and value keep their order and any repeated names.
	nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
	for (const AnalyticsParameter& parameter : record.parameters)
		std::visit([&](const auto& value) { parameters.push_back({parameter.name, value}); }, parameter.value);
	// Milliseconds are enough, and keep the text short.
	const double time = std::round(record.time * 1000.0) / 1000.0;
	// A time of 12.3456 has become 12.346 here. The ordered type keeps the keys as listed, and
	// dump escapes line breaks inside texts, so one record stays on one line.
	const nlohmann::ordered_json line = {
	    {"kind", record.kind}, {"name", record.name}, {"params", std::move(parameters)}, {"t", time}};
	// Texts come from the game and the tables; a broken byte sequence must not lose the record.
	return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Write(const Record& record)
{
	Client& client = State();
	const std::string line = Line(record);
	Log::Tagged("Analytics", line, kConsoleColour);
	if (!client.file)
		return;
	// Flushed per record, so a written record survives the process being killed.
	const bool written = std::fputs(line.c_str(), client.file) >= 0 && std::fputc('\n', client.file) != EOF &&
	                     std::fflush(client.file) == 0;
	if (!written && !client.warnedWrite)
		Log::Error("analytics records cannot be written to " + client.path.string() + " (" + std::strerror(errno) +
		           "); they go to the console only");
	client.warnedWrite = client.warnedWrite || !written;
}

/// The record file, opened to append without following a link. A file whose last line was cut
/// (a killed process) gets its line ended first, so the next record starts a line of its own.
std::FILE* OpenForAppending(const std::filesystem::path& path)
{
	// Opened for reading too, because the last byte is read back below.
	const int fd = Storage::OpenFile(path, O_RDWR | O_APPEND | O_CREAT);
	if (fd < 0)
		return nullptr;
	char last = '\n';
	const off_t size = ::lseek(fd, 0, SEEK_END);
	if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1)
		last = '\n';
	std::FILE* file = ::fdopen(fd, "ab");
	if (!file)
	{
		::close(fd);
		return nullptr;
	}
	if (last != '\n')
		std::fputc('\n', file);
	return file;
}

bool OpenFile(const std::filesystem::path& path)
{
	Client& client = State();
	if (client.file && client.path == path)
		return true;
	if (client.file)
		std::fclose(client.file);
	client.path = path;
	client.file = OpenForAppending(path);
	if (!client.file)
		Log::Error("analytics records cannot be opened at " + path.string() + " (" + std::strerror(errno) + ")");
	return client.file != nullptr;
}

void CloseFile()
{
	Client& client = State();
	if (client.file)
		std::fclose(client.file);
	client.file = nullptr;
}

// Undecided records wait, keeping the time they were sent. With kQueueLimit at 10000, the 10001st
// waiting record causes the one warning and is dropped, like those after it.
void Send(Record record)
{
	Client& client = State();
	if (client.decided && client.status == DependencyStatus::Available)
		Write(record);
	else if (client.decided)
		return; // unavailable: said once, when the check reported
	else if (client.queue.size() < AnalyticsClient::kQueueLimit)
		client.queue.push_back(std::move(record));
	else if (!client.warnedFull)
	{
		Log::Warning("analytics: " + std::to_string(AnalyticsClient::kQueueLimit) +
		             " records wait for the service to be ready; later ones are dropped until it is");
		client.warnedFull = true;
	}
}

/// Takes a check's status on, on the main thread; a check is taken on once.
void Apply(const std::shared_ptr<Check>& check, DependencyStatus status, bool runCallbacks)
{
	if (check->consumed)
		return;
	check->consumed = true;
	Client& client = State();
	if (client.check == check)
		client.check.reset();
	// Available counts only if the file opens here too; otherwise the status becomes
	// UnavailableOther before any callback sees it.
	if (status == DependencyStatus::Available && !OpenFile(check->file))
		status = DependencyStatus::UnavailableOther;
	client.decided = true;
	client.status = status;
	std::deque<Record> queued;
	queued.swap(client.queue);
	client.warnedFull = false;
	if (status == DependencyStatus::Available)
		for (const Record& record : queued)
			Write(record);
	else
		Log::Warning("analytics service unavailable (status " + std::to_string(static_cast<int>(status)) +
		             "): " + std::to_string(queued.size()) + " waiting records dropped, and later ones will be");
	if (!runCallbacks)
		return;
	// Last, when status and file are settled: an event sent by a callback lands behind the queued
	// ones, and a callback that asks for a check again does not grow the list walked here.
	for (const AnalyticsClient::StatusCallback& callback : check->callbacks)
		if (callback)
			callback(status);
}
} // namespace

// A running check takes the callback along, a known status is posted, and only otherwise does a
// check start. A decided status, good or bad, stands until Close.
void AnalyticsClient::CheckAndFixDependenciesAsync(StatusCallback onMainThread)
{
	Client& client = State();
	if (client.check)
	{
		client.check->callbacks.push_back(std::move(onMainThread));
		return;
	}
	if (client.decided)
	{
		const DependencyStatus status = client.status;
		MainThread::Post(
		    [callback = std::move(onMainThread), status]
		    {
			    if (callback)
				    callback(status);
		    });
		return;
	}
	auto check = std::make_shared<Check>();
	check->file = Storage::DataFolder() / std::string(kFileName);
	check->callbacks.push_back(std::move(onMainThread));
	client.check = check;
	// Chosen here on the main thread, so the worker never reads the client state and a later
	// SetProbe affects only later checks.
	Probe probe = client.probe ? client.probe : Probe(DefaultProbe);
	const MainThread::Ticket ticket = MainThread::Expect();
	// Detached: a probe that never returns must not hold up the end of the process.
	std::thread(
	    [check, probe = std::move(probe), file = check->file, ticket]
	    {
		    DependencyStatus status = DependencyStatus::UnavailableOther;
		    try
		    {
			    status = probe(file);
		    }
		    catch (...)
		    {
			    // A probe that fails by throwing reports the service unavailable.
		    }
		    {
			    // Stored under the mutex for a Close that may be waiting, then also posted to the
			    // main thread; whichever path reaches Apply first takes the status on.
			    const std::lock_guard lock(check->mutex);
			    check->finished = true;
			    check->status = status;
		    }
		    check->reported.notify_all();
		    MainThread::Post(ticket, [check, status] { Apply(check, status, true); });
	    })
	    .detach();
}

DependencyStatus AnalyticsClient::Status()
{
	return State().decided ? State().status : DependencyStatus::UnavailableOther;
}

bool AnalyticsClient::IsChecking()
{
	return State().check != nullptr;
}

void AnalyticsClient::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters)
{
	// Stamped now and not when written, so waiting in the queue does not shift "t".
	Send({kEvent, std::string(name), std::move(parameters), Time::RealtimeSinceStartup()});
}

void AnalyticsClient::SetUserProperty(std::string_view name, std::string_view value)
{
	Send({kUserProperty,
	      std::string(name),
	      {{std::string(kParameterValue), std::string(value)}},
	      Time::RealtimeSinceStartup()});
}

size_t AnalyticsClient::QueuedCount()
{
	return State().queue.size();
}

void AnalyticsClient::SetProbe(Probe probe)
{
	State().probe = std::move(probe);
}

void AnalyticsClient::Close(std::chrono::milliseconds waitForCheck)
{
	Client& client = State();
	// A copy of the pointer, because Apply resets the one in the client.
	if (const std::shared_ptr<Check> check = client.check)
	{
		std::unique_lock lock(check->mutex);
		// Blocks the main thread until the worker reports or the time is up. The predicate also
		// covers a worker that finished earlier but whose posted Apply has not run yet.
		const bool finished = check->reported.wait_for(lock, waitForCheck, [&] { return check->finished; });
		const DependencyStatus status = check->status;
		lock.unlock();
		// The owners of the callbacks are gone with the run; only the records matter now.
		if (finished)
			Apply(check, status, false);
		// After a timeout the worker may still post its status; this keeps that Apply from
		// changing the state of the next run.
		check->consumed = true;
	}
	if (!client.queue.empty())
		Log::Warning("analytics: the service never became ready; " + std::to_string(client.queue.size()) +
		             " waiting records dropped");
	CloseFile();
	const Probe probe = std::move(client.probe);
	client = Client();
	client.probe = probe;
}

} // namespace Engine
