#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Component;
class GameObject;
class Object;
class Scene;
class Transform;

/// Owns every game object and runs the component hooks in the engine's order. There is one per
/// process; tests start each case with Reset.
class Runtime
{
public:
	static Runtime& Instance();

	GameObject* CreateGameObject(std::string name, Transform* parent);
	/// Destruction happens at the end of the frame; the object works until then.
	void Destroy(Object* object);
	/// Tears down at once; for shutdown and scene unloads, never from inside a hook of the object.
	void DestroyImmediate(Object* object);

	/// First active-and-enabled component of type T in the loaded scenes, in creation order.
	template <typename T>
	T* FindObjectOfType() const
	{
		for (const auto& object : m_objects)
			if (object && IsFindable(*object))
				if (T* found = FindOn<T>(*object))
					return found;
		return nullptr;
	}
	template <typename T>
	void FindObjectsOfType(std::vector<T*>& out) const
	{
		for (const auto& object : m_objects)
			if (object && IsFindable(*object))
				CollectOn<T>(*object, out);
	}
	GameObject* FindByName(const std::string& name) const;
	/// Roots of a scene in creation order.
	std::vector<GameObject*> RootsOf(const Scene* scene) const;

	// Frame phases, called by the application loop.
	void RunStarts();
	void RunFixedUpdates();
	void RunUpdates();
	void RunLateUpdates();
	void TearDownDestroyed();
	void SendApplicationPause(bool paused);
	void SendApplicationQuit();

	/// Destroys every object of a scene at once (a scene unload).
	void DestroyScene(const Scene* scene);
	/// Destroys everything, ends every routine and resets the clocks; tests call it first.
	void Reset();

	size_t ObjectCount() const { return m_objectCount; }
	size_t UpdatingCount() const { return m_updating.size() - m_updateHoles; }

	// Lifecycle plumbing for GameObject and Component.
	void OnAttached(Component& component);
	void OnActiveChanged(GameObject& object, bool nowActive);
	void OnEnabledChanged(Component& component);
	static void StopRoutinesOf(GameObject& object);

private:
	Runtime() = default;
	static bool IsFindable(const GameObject& object);
	template <typename T>
	static T* FindOn(const GameObject& object);
	template <typename T>
	static void CollectOn(const GameObject& object, std::vector<T*>& out);

	void Activate(Component& component);
	void Deactivate(Component& component);
	void ActivateTree(GameObject& object);
	void DeactivateTree(GameObject& object);
	void Register(Component& component);
	void Unregister(Component& component);
	void TearDown(GameObject& object);
	void TearDownComponent(Component& component);
	template <typename Hook>
	void ForEachUpdating(Hook hook);
	void CompactUpdating();

	std::vector<std::unique_ptr<GameObject>> m_objects;
	size_t m_objectCount = 0;
	std::vector<Component*> m_updating;
	size_t m_updateHoles = 0;
	std::vector<Component*> m_pendingStart;
	std::vector<Object*> m_pendingDestroy;
};

} // namespace Engine

#include "engine/GameObject.h"

namespace Engine
{

template <typename T>
T* Runtime::FindOn(const GameObject& object)
{
	for (const auto& component : object.Components())
		if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsEnabled())
			return typed;
	return nullptr;
}

template <typename T>
void Runtime::CollectOn(const GameObject& object, std::vector<T*>& out)
{
	for (const auto& component : object.Components())
		if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsEnabled())
			out.push_back(typed);
}

} // namespace Engine
