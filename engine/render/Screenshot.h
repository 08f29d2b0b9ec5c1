#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

/// Requests to write frames as PNG files. The display renders the frame whose number (Time's
/// frame count, 1 for the first frame) is due, even headless, and writes the file after drawing
/// it. A request for a frame that has already passed is served by the next frame drawn.
class Screenshot
{
public:
	static void Request(std::string path, int64_t frame);
	/// Paths due at `frame`, taken out of the queue.
	static std::vector<std::string> TakeDue(int64_t frame);
	static bool IsDue(int64_t frame);
	static size_t PendingCount();
	/// Requests not served, as "path (frame N)" lines, for a run that ends early.
	static std::vector<std::string> Pending();
	/// Notes a due frame whose file could not be written.
	static void MarkFailed(std::string path);
	/// The paths noted by MarkFailed.
	static const std::vector<std::string>& Failed();
	/// Forgets every request and failure.
	static void Clear();
};

} // namespace Engine
