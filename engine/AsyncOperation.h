#pragma once

#include <functional>

namespace Engine
{

/// Progress of an asynchronous scene load. With activation held back the progress stops at 0.9
/// until `allowSceneActivation` is set; the switch then happens at the end of that frame.
class AsyncOperation
{
public:
	float progress = 0.0f;
	bool isDone = false;
	bool allowSceneActivation = true;
	/// Called once the new scene is active.
	std::function<void()> completed;
};

} // namespace Engine
