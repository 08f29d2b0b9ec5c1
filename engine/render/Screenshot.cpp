/*
 * Holds two lists shared by the whole program: paths waiting for a frame number, and paths whose
 * writing failed. TakeDue removes what it returns, while IsDue only looks, so a caller can ask
 * first whether a frame has to be drawn at all.
 */
#include "engine/render/Screenshot.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct Request
{
	std::string path;
	int64_t frame = 1;
};

std::vector<Request>& Requests()
{
	static std::vector<Request> requests;
	return requests;
}

std::vector<std::string>& Failures()
{
	static std::vector<std::string> failures;
	return failures;
}
} // namespace

void Screenshot::Request(std::string path, int64_t frame)
{
	// Frames start at 1, so a request for frame 0 or below waits for the first one.
	Requests().push_back({std::move(path), std::max<int64_t>(1, frame)});
}

std::vector<std::string> Screenshot::TakeDue(int64_t frame)
{
	std::vector<std::string> due;
	auto& requests = Requests();
	for (auto it = requests.begin(); it != requests.end();)
	{
		// Not an equality test: a request for frame 5 is still served at frame 8 when the frames
		// between were never asked about.
		if (it->frame <= frame)
		{
			due.push_back(std::move(it->path));
			it = requests.erase(it);
		}
		else
			++it;
	}
	return due;
}

bool Screenshot::IsDue(int64_t frame)
{
	const auto& requests = Requests();
	return std::any_of(requests.begin(), requests.end(), [frame](const auto& r) { return r.frame <= frame; });
}

size_t Screenshot::PendingCount()
{
	return Requests().size();
}

std::vector<std::string> Screenshot::Pending()
{
	std::vector<std::string> lines;
	for (const auto& request : Requests())
		lines.push_back(request.path + " (frame " + std::to_string(request.frame) + ")");
	return lines;
}

void Screenshot::MarkFailed(std::string path)
{
	Failures().push_back(std::move(path));
}

const std::vector<std::string>& Screenshot::Failed()
{
	return Failures();
}

void Screenshot::Clear()
{
	Requests().clear();
	Failures().clear();
}

} // namespace Engine
