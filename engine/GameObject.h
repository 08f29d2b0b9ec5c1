#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine
{

class Scene;

/// An object of the scene: a name, a layer, a tag, an active flag, a transform and components.
/// Created and destroyed through the static functions here; the runtime owns it.
class GameObject final : public Object
{
public:
	/// An active object under `parent`, or a root of the active scene.
	static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
	/// An object whose transform is of type T (a rect transform for UI).
	template <typename T> static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
	/// Destroys an object or component at the end of the frame.
	static void Destroy(Object* object);
	/// Marks a root object (or the root of this one) to survive scene loads.
	static void DontDestroyOnLoad(GameObject* object);
	/// The first active object with this name.
	static GameObject* Find(std::string_view name);

	const std::string& GetName() const override { return m_name; }
	void SetName(std::string name) { m_name = std::move(name); }
	Transform* GetTransform() const { return m_transform; }
	int GetLayer() const { return m_layer; }
	void SetLayer(int layer);
	/// Goes up whenever any object's layer changes, so that indexes by layer know when to rebuild.
	static uint64_t LayerChanges() { return s_layerChanges; }
	const std::string& GetTag() const { return m_tag; }
	void SetTag(std::string tag) { m_tag = std::move(tag); }
	bool CompareTag(std::string_view tag) const { return m_tag == tag; }

	bool IsActiveSelf() const { return m_activeSelf; }
	bool IsActiveInHierarchy() const;
	void SetActive(bool active);
	Scene* GetScene() const;

	template <typename T, typename... Args> T* AddComponent(Args&&... args)
	{
		static_assert(std::is_base_of_v<Component, T>);
		return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
	}
	/// Adds a component made elsewhere (the type registry of templates).
	Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

	/// Lookups by type are answered from a per-object record of which components are of that
	/// type, kept until the object's components change: a dynamic_cast over every component on
	/// every lookup was the largest cost of a frame.
	template <typename T> T* GetComponent() const
	{
		if (m_components.size() > kRecordedComponents)
			return FindComponent<T>();
		const uint64_t matches = Matches<T>();
		return matches ? As<T>(m_components[static_cast<size_t>(std::countr_zero(matches))].get()) : nullptr;
	}
	template <typename T> void GetComponents(std::vector<T*>& out) const
	{
		if (m_components.size() > kRecordedComponents)
		{
			for (const auto& component : m_components)
				if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying())
					out.push_back(typed);
			return;
		}
		for (uint64_t matches = Matches<T>(); matches; matches &= matches - 1)
			out.push_back(As<T>(m_components[static_cast<size_t>(std::countr_zero(matches))].get()));
	}
	/// Depth first, this object included; inactive objects only on request.
	template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
	{
		if (!includeInactive && !IsActiveInHierarchy())
			return nullptr;
		if (T* own = GetComponent<T>())
			return own;
		for (Transform* child : m_transform->Children())
			if (T* found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive))
				return found;
		return nullptr;
	}
	template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
	{
		if (!includeInactive && !IsActiveInHierarchy())
			return;
		GetComponents(out);
		for (Transform* child : m_transform->Children())
			child->GetGameObject()->GetComponentsInChildren(out, includeInactive);
	}
	template <typename T> T* GetComponentInParent() const
	{
		for (const Transform* at = m_transform; at; at = at->GetParent())
			if (T* found = at->GetGameObject()->GetComponent<T>())
				return found;
		return nullptr;
	}
	const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

	/// Delivers trigger contacts to every component of this object that has woken, enabled or
	/// not: a disabled component may enable itself in response, and an object being deactivated
	/// (returned to a pool) still hears the exits its deactivation causes.
	void SendTriggerEnter2D(Collider2D* other);
	void SendTriggerExit2D(Collider2D* other);

private:
	friend class Runtime;
	friend class Transform;
	/// Which components (by place, at most this many) are of one type and not being destroyed.
	struct TypeLookup
	{
		const void* type;
		uint64_t matches;
	};
	static constexpr size_t kRecordedComponents = 64;
	template <typename T> static inline const char kTypeKey = 0;

	explicit GameObject(std::string name) : m_name(std::move(name)) {}
	Component* Attach(std::unique_ptr<Component> component);
	/// Called whenever a component is added, removed or marked for destruction.
	void ForgetTypeLookups() { m_typeLookups.clear(); }

	template <typename T> static T* As(Component* component)
	{
		if constexpr (std::is_base_of_v<Component, T>)
			return static_cast<T*>(component);
		else
			return dynamic_cast<T*>(component);
	}
	template <typename T> T* FindComponent() const
	{
		for (const auto& component : m_components)
			if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying())
				return typed;
		return nullptr;
	}
	template <typename T> uint64_t Matches() const
	{
		const void* type = &kTypeKey<T>;
		for (const TypeLookup& lookup : m_typeLookups)
			if (lookup.type == type)
				return lookup.matches;
		uint64_t matches = 0;
		for (size_t i = 0; i < m_components.size(); ++i)
			if (dynamic_cast<T*>(m_components[i].get()) && !m_components[i]->IsDestroying())
				matches |= uint64_t{1} << i;
		m_typeLookups.push_back({type, matches});
		return matches;
	}

	std::string m_name;
	std::string m_tag = "Untagged";
	int m_layer = 0;
	static inline uint64_t s_layerChanges = 0;
	bool m_activeSelf = true;
	Scene* m_scene = nullptr;
	int m_slot = -1; // index in the runtime's object list
	Transform* m_transform = nullptr;
	std::vector<std::unique_ptr<Component>> m_components;
	mutable std::vector<TypeLookup> m_typeLookups;
};

template <typename T> GameObject* GameObject::CreateWith(std::string name, Transform* parent)
{
	GameObject* object = Create(std::move(name), parent);
	auto transform = std::make_unique<T>();
	Transform* old = object->m_transform;
	transform->m_gameObject = object;
	transform->m_parent = old->m_parent;
	transform->m_localPosition = old->m_localPosition;
	if (old->m_parent)
		for (Transform*& sibling : old->m_parent->m_children)
			if (sibling == old)
				sibling = transform.get();
	object->m_transform = transform.get();
	object->m_components.front() = std::move(transform);
	object->ForgetTypeLookups();
	return object;
}

template <typename T> T* Component::GetComponent() const
{
	return m_gameObject->GetComponent<T>();
}

template <typename T> T* Component::GetComponentInParent() const
{
	return m_gameObject->GetComponentInParent<T>();
}

template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
	return m_gameObject->GetComponentInChildren<T>(includeInactive);
}

} // namespace Engine
