#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Scene.h"

namespace Engine
{

/// Scenes by name, each built by a registered builder that creates its objects. Loading a scene
/// replaces every loaded scene except the objects kept across loads.
class SceneManager
{
public:
	using Builder = std::function<void()>;

	static void Register(const std::string& name, Builder builder);
	static bool IsRegistered(const std::string& name);
	/// Replaces the scenes at the end of this frame. False (and logged) for an unknown name.
	static bool LoadScene(const std::string& name);
	/// Replaces the scenes now; for start-up and tests, never from inside a hook.
	static bool LoadSceneNow(const std::string& name);
	/// Loads over a few frames; see AsyncOperation. Null (and logged) for an unknown name.
	static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

	static Scene* GetActiveScene();
	static Scene* DontDestroyOnLoadScene();

	/// End of frame: advances asynchronous loads and performs a due switch.
	static void ProcessLoads();
	/// Forgets loaded scenes and pending loads; builders stay registered.
	static void Reset();

private:
	struct Pending
	{
		std::string name;
		std::shared_ptr<AsyncOperation> operation;
	};
	static void Switch(const std::string& name);

	static inline std::map<std::string, Builder> s_builders;
	static inline std::deque<Scene> s_scenes;
	static inline Scene* s_active = nullptr;
	static inline Scene* s_dontDestroy = nullptr;
	static inline std::unique_ptr<Pending> s_pending;
};

} // namespace Engine
