/*
 * Switches between scenes built by registered functions. A load request only stores a pending
 * operation, replacing an earlier one; ProcessLoads advances it and switches once it has reached
 * the hold and activation is allowed. The switch tears down the loaded scenes except the kept one,
 * then runs the builder with the new scene active.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Engine
{

namespace
{
constexpr float kLoadStepPerFrame = 0.45f;
constexpr float kActivationHold = 0.9f;
} // namespace

void SceneManager::Register(const std::string& name, Builder builder)
{
	s_builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name)
{
	return s_builders.count(name) != 0;
}

bool SceneManager::LoadScene(const std::string& name)
{
	auto operation = LoadSceneAsync(name);
	if (!operation)
		return false;
	// Starts at the hold, so the next ProcessLoads can switch without any progress steps.
	s_pending->operation->progress = kActivationHold;
	return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name)
{
	if (!IsRegistered(name))
	{
		Log::Error("scene '" + name + "' is not registered");
		return nullptr;
	}
	auto operation = std::make_shared<AsyncOperation>();
	s_pending = std::make_unique<Pending>(Pending{name, operation});
	return operation;
}

bool SceneManager::LoadSceneNow(const std::string& name)
{
	if (!IsRegistered(name))
	{
		Log::Error("scene '" + name + "' is not registered");
		return false;
	}
	Switch(name);
	return true;
}

Scene* SceneManager::GetActiveScene()
{
	if (!s_active)
		s_active = &s_scenes.emplace_back("");
	return s_active;
}

Scene* SceneManager::DontDestroyOnLoadScene()
{
	if (!s_dontDestroy)
		s_dontDestroy = &s_scenes.emplace_back("DontDestroyOnLoad");
	return s_dontDestroy;
}

void SceneManager::ProcessLoads()
{
	if (!s_pending)
		return;
	AsyncOperation& operation = *s_pending->operation;
	// From 0, two calls reach 0.45 and 0.9, and a third can switch.
	if (operation.progress < kActivationHold)
	{
		operation.progress = std::min(kActivationHold, operation.progress + kLoadStepPerFrame);
		return;
	}
	if (!operation.allowSceneActivation)
		return;
	// Taken out first, so a load requested by the builder stays pending; the local keeps the
	// operation alive for the lines below.
	const std::unique_ptr<Pending> pending = std::move(s_pending);
	Switch(pending->name);
	operation.progress = 1.0f;
	operation.isDone = true;
	if (operation.completed)
		operation.completed();
}

void SceneManager::Switch(const std::string& name)
{
	for (Scene& scene : s_scenes)
	{
		if (&scene == s_dontDestroy || !scene.m_loaded)
			continue;
		Runtime::Instance().DestroyScene(&scene);
		// The record stays in the deque, so pointers to an unloaded scene remain valid until
		// Reset.
		scene.m_loaded = false;
	}
	s_active = &s_scenes.emplace_back(name);
	// Copy: a builder may register scenes.
	const Builder builder = s_builders.at(name);
	builder();
}

void SceneManager::Reset()
{
	s_scenes.clear();
	s_active = nullptr;
	s_dontDestroy = nullptr;
	s_pending.reset();
}

} // namespace Engine
