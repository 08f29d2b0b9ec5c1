#pragma once

#include <functional>
#include <map>
#include <mutex>

/// A static holder of game events beside the message bus: the start of a room. Nothing in the
/// game raises it or listens to it. Adding and removing handlers may happen on any thread.
class GameEvents
{
public:
	using Handler = std::function<void()>;

	/// Adds a handler of the room start; the id removes it again.
	static int AddOnRoomStart(Handler handler);
	static void RemoveOnRoomStart(int id);
	/// How many handlers the room start has.
	static size_t OnRoomStartCount();
	/// Drops every handler.
	static void Clear();

private:
	static inline std::mutex s_lock;
	static inline std::map<int, Handler> s_onRoomStart;
	static inline int s_lastId = 0;
};
