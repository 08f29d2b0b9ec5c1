/*
 * Holds game objects in numbered slots and drives the hooks of their components. Activate makes a
 * component live and Register queues it in m_pendingStart; RunStarts calls Start and moves it to
 * m_updating, the list the update passes walk. A component that leaves m_updating is replaced by
 * null, so a running pass keeps its indexes, and CompactUpdating closes the gaps afterwards.
 * Destroy marks and queues, while TearDownDestroyed does the removal and must run outside the
 * update passes.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace Engine
{

Runtime& Runtime::Instance()
{
	// Never destroyed: objects may be torn down during static destruction.
	static Runtime* runtime = new Runtime();
	return *runtime;
}

GameObject* Runtime::CreateGameObject(std::string name, Transform* parent)
{
	auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
	GameObject* object = owned.get();
	auto transform = std::make_unique<Transform>();
	transform->m_gameObject = object;
	// Marked as awoken so that Activate skips Awake for the transform.
	transform->m_awoken = true;
	object->m_transform = transform.get();
	// The transform must stay the first component: Template::Build relies on index 0 being the
	// transform and finds the others from index 1.
	object->m_components.push_back(std::move(transform));
	if (parent)
	{
		object->m_transform->m_parent = parent;
		parent->m_children.push_back(object->m_transform);
	}
	else
		object->m_scene = SceneManager::GetActiveScene();
	// The slot is the object's index in m_objects. TearDown uses it to free the object and
	// rewrites it when the vector is compacted; -1 means already torn down.
	object->m_slot = static_cast<int>(m_objects.size());
	m_objects.push_back(std::move(owned));
	++m_objectCount;
	return object;
}

void Runtime::OnAttached(Component& component)
{
	GameObject& object = *component.m_gameObject;
	// On an inactive object nothing runs yet; ActivateTree wakes the component when the object
	// becomes active.
	if (object.IsActiveInHierarchy() && !object.IsDestroying())
		Activate(component);
}

void Runtime::Activate(Component& component)
{
	if (!component.m_awoken)
	{
		// Set before the call, so that an Awake which toggles its own object or component cannot
		// be entered twice.
		component.m_awoken = true;
		component.Awake();
	}
	// Checked after Awake, which runs even for a disabled component and may itself disable,
	// deactivate or destroy it.
	if (!component.m_enabled || component.m_live || component.IsDestroying() ||
	    !component.m_gameObject->IsActiveInHierarchy())
		return;
	// Live and registered before OnEnable, so that a hook which disables its own component reaches
	// Deactivate in a consistent state and is undone properly.
	component.m_live = true;
	Register(component);
	component.OnEnable();
}

void Runtime::Deactivate(Component& component)
{
	if (!component.m_live)
		return;
	component.m_live = false;
	Unregister(component);
	component.OnDisable();
}

void Runtime::Register(Component& component)
{
	// A component switched off and on before its first frame is queued twice; RunStarts skips the
	// second entry because m_started is set by then.
	if (!component.m_started)
		m_pendingStart.push_back(&component);
	else if (component.WantsUpdates() && component.m_updateSlot < 0)
	{
		component.m_updateSlot = static_cast<int>(m_updating.size());
		m_updating.push_back(&component);
	}
}

void Runtime::Unregister(Component& component)
{
	if (component.m_updateSlot < 0)
		return;
	// Leaves a hole instead of erasing, which would shift the slots of later components and upset
	// a pass in progress.
	m_updating[component.m_updateSlot] = nullptr;
	component.m_updateSlot = -1;
	++m_updateHoles;
}

void Runtime::OnActiveChanged(GameObject& object, bool nowActive)
{
	if (nowActive)
		ActivateTree(object);
	else
		DeactivateTree(object);
}

void Runtime::ActivateTree(GameObject& object)
{
	// Index loops: hooks may add components or children.
	for (size_t i = 0; i < object.m_components.size(); ++i)
	{
		// Tested for each component, because the hook just run may have deactivated the object.
		if (!object.IsActiveInHierarchy())
			return;
		Activate(*object.m_components[i]);
	}
	// Iterates over a copy, since hooks may add or move children and change the original list.
	const std::vector<Transform*> children = object.m_transform->m_children;
	for (Transform* child : children)
		if (child->m_gameObject->m_activeSelf && object.IsActiveInHierarchy())
			ActivateTree(*child->m_gameObject);
}

void Runtime::DeactivateTree(GameObject& object)
{
	for (size_t i = 0; i < object.m_components.size(); ++i)
		Deactivate(*object.m_components[i]);
	// Routines end when the object goes inactive; OnEnabledChanged does not stop them for a single
	// disabled component.
	StopRoutinesOf(object);
	const std::vector<Transform*> children = object.m_transform->m_children;
	for (Transform* child : children)
		if (child->m_gameObject->m_activeSelf)
			DeactivateTree(*child->m_gameObject);
}

void Runtime::StopRoutinesOf(GameObject& object)
{
	for (const auto& component : object.m_components)
		component->StopAllCoroutines();
}

void Runtime::OnEnabledChanged(Component& component)
{
	// Under an inactive object the new flag is merely kept; Activate reads it when the tree wakes.
	if (!component.m_gameObject->IsActiveInHierarchy() || component.IsDestroying())
		return;
	if (component.m_enabled)
		Activate(component);
	else
		Deactivate(component);
}

bool Runtime::IsFindable(const GameObject& object)
{
	return !object.IsDestroying() && object.IsActiveInHierarchy();
}

GameObject* Runtime::FindByName(const std::string& name) const
{
	for (const auto& object : m_objects)
		if (object && IsFindable(*object) && object->GetName() == name)
			return object.get();
	return nullptr;
}

std::vector<GameObject*> Runtime::RootsOf(const Scene* scene) const
{
	std::vector<GameObject*> roots;
	for (const auto& object : m_objects)
		if (object && !object->m_transform->m_parent && object->m_scene == scene)
			roots.push_back(object.get());
	return roots;
}

void Runtime::RunStarts()
{
	// Start may enable further components, which land in the emptied m_pendingStart and are
	// started by the next round, within the same call.
	while (!m_pendingStart.empty())
	{
		std::vector<Component*> batch;
		batch.swap(m_pendingStart);
		for (Component* component : batch)
		{
			// Passes over entries nulled by TearDownComponent, components disabled since they were
			// queued, and duplicates.
			if (!component || !component->m_live || component->m_started)
				continue;
			component->m_started = true;
			component->Start();
			// Start may have disabled the component, or switched it off and on, in which case
			// Register has already given it a slot.
			if (component->m_live && component->WantsUpdates() && component->m_updateSlot < 0)
			{
				component->m_updateSlot = static_cast<int>(m_updating.size());
				m_updating.push_back(component);
			}
		}
	}
}

template <typename Hook> void Runtime::ForEachUpdating(Hook hook)
{
	// Components enabled during the pass wait for the next one.
	const size_t count = m_updating.size();
	// Goes by index because hooks can append to m_updating and reallocate it; null entries are
	// holes left by Unregister.
	for (size_t i = 0; i < count; ++i)
		if (Component* component = m_updating[i])
			hook(*component);
}

void Runtime::RunFixedUpdates()
{
	ForEachUpdating([](Component& component) { component.FixedUpdate(); });
}

void Runtime::RunUpdates()
{
	ForEachUpdating([](Component& component) { component.Update(); });
}

void Runtime::RunLateUpdates()
{
	ForEachUpdating([](Component& component) { component.LateUpdate(); });
}

void Runtime::CompactUpdating()
{
	if (m_updateHoles == 0)
		return;
	// Closes the holes in order and renumbers the slots: [A, null, B] becomes [A, B], with B
	// moving from slot 2 to 1. The write position cannot pass the read position, so working in
	// place loses nothing.
	size_t kept = 0;
	for (Component* component : m_updating)
	{
		if (!component)
			continue;
		component->m_updateSlot = static_cast<int>(kept);
		m_updating[kept++] = component;
	}
	m_updating.resize(kept);
	m_updateHoles = 0;
}

void Runtime::Destroy(Object* object)
{
	if (!object || object->m_destroying)
		return;
	if (auto* component = dynamic_cast<Component*>(object);
	    component && component == component->GetGameObject()->GetTransform())
	{
		Log::Error("a transform cannot be destroyed; destroy its game object");
		return;
	}
	object->m_destroying = true;
	if (auto* component = dynamic_cast<Component*>(object))
		component->GetGameObject()->ForgetTypeLookups();
	if (auto* gameObject = dynamic_cast<GameObject*>(object))
	{
		// Marking the components at once keeps Activate from enabling them while the object waits
		// for its teardown.
		for (const auto& component : gameObject->m_components)
			component->m_destroying = true;
		gameObject->ForgetTypeLookups();
		for (Transform* child : gameObject->m_transform->m_children)
			Destroy(child->m_gameObject);
	}
	m_pendingDestroy.push_back(object);
}

void Runtime::DestroyImmediate(Object* object)
{
	if (!object)
		return;
	// Does not test m_destroying, because objects arriving from the queue already carry it. A
	// repeated game object is stopped by its slot in TearDown.
	if (auto* gameObject = dynamic_cast<GameObject*>(object))
		TearDown(*gameObject);
	else if (auto* component = dynamic_cast<Component*>(object))
		TearDownComponent(*component);
}

void Runtime::TearDownDestroyed()
{
	// Repeats because OnDisable and OnDestroy may call Destroy and queue more.
	while (!m_pendingDestroy.empty())
	{
		// Handles, because tearing down a parent also removes children listed later.
		std::vector<Ref<Object>> batch;
		for (Object* object : m_pendingDestroy)
			batch.emplace_back(object);
		m_pendingDestroy.clear();
		for (const Ref<Object>& object : batch)
			DestroyImmediate(object.Get());
	}
	CompactUpdating();
}

void Runtime::TearDownComponent(Component& component)
{
	// Activation queues every component for its first frame, the transform too: none may be
	// left there to be started after it is freed.
	std::replace(m_pendingStart.begin(), m_pendingStart.end(), &component, static_cast<Component*>(nullptr));
	// Fetched before the erase below, which frees the component; only the object may be used after
	// that.
	GameObject& object = *component.m_gameObject;
	if (&component == object.m_transform)
		return;
	component.m_destroying = true;
	object.ForgetTypeLookups();
	// OnDisable comes before OnDestroy, and is skipped if the component was not live.
	Deactivate(component);
	component.StopAllCoroutines();
	if (component.m_destroyToken)
		component.m_destroyToken->Cancel();
	if (component.m_awoken)
		component.OnDestroy();
	auto& components = object.m_components;
	// Searched for after the hooks, since they may have changed the list and any index taken
	// earlier.
	const auto found = std::find_if(components.begin(), components.end(),
	                                [&component](const auto& owned) { return owned.get() == &component; });
	if (found != components.end())
		components.erase(found);
	object.ForgetTypeLookups();
}

void Runtime::TearDown(GameObject& object)
{
	if (object.m_slot < 0)
		return;
	object.m_destroying = true;
	// Disables the whole subtree, parents first, before any part of it is destroyed.
	if (object.IsActiveInHierarchy())
		DeactivateTree(object);
	// Children first, so each object goes with its whole subtree.
	while (!object.m_transform->m_children.empty())
		TearDown(*object.m_transform->m_children.back()->m_gameObject);
	// Down to the transform, which stays until the object goes but must leave the start queue.
	for (size_t i = object.m_components.size(); i-- > 0;)
		TearDownComponent(*object.m_components[i]);
	// Must take this transform out of the parent's child list, as the parent's own loop above ends
	// when that list is empty.
	object.m_transform->Detach();
	const int slot = object.m_slot;
	object.m_slot = -1;
	--m_objectCount;
	m_objects[slot].reset();
	// Compacts when fewer than half of more than 64 slots are in use: 32 objects in 65 slots
	// qualify, 33 do not. Order is kept, so searches still follow creation order.
	if (m_objectCount * 2 < m_objects.size() && m_objects.size() > 64)
	{
		size_t kept = 0;
		for (auto& owned : m_objects)
		{
			if (!owned)
				continue;
			owned->m_slot = static_cast<int>(kept);
			m_objects[kept++] = std::move(owned);
		}
		m_objects.resize(kept);
	}
}

void Runtime::DestroyScene(const Scene* scene)
{
	for (GameObject* root : RootsOf(scene))
		TearDown(*root);
	CompactUpdating();
}

void Runtime::SendApplicationPause(bool paused)
{
	// Collected before any hook runs, because a hook may create objects, which can reallocate
	// m_objects, or destroy components further down the list.
	std::vector<Ref<Component>> live;
	for (const auto& object : m_objects)
		if (object)
			for (const auto& component : object->m_components)
				if (component->m_live)
					live.emplace_back(component.get());
	for (const auto& component : live)
		if (component)
			component->OnApplicationPause(paused);
}

void Runtime::SendApplicationQuit()
{
	// Goes by m_awoken rather than m_live, so components that woke but are now disabled are told
	// as well.
	std::vector<Ref<Component>> awake;
	for (const auto& object : m_objects)
		if (object)
			for (const auto& component : object->m_components)
				if (component->m_awoken)
					awake.emplace_back(component.get());
	for (const auto& component : awake)
		if (component)
			component->OnApplicationQuit();
}

void Runtime::Reset()
{
	std::vector<Ref<GameObject>> roots;
	for (const auto& object : m_objects)
		if (object && !object->m_transform->m_parent)
			roots.emplace_back(object.get());
	for (const auto& root : roots)
		if (root)
			TearDown(*root);
	// Also drops objects that hooks created during the teardown above.
	m_objects.clear();
	m_objectCount = 0;
	m_updating.clear();
	m_updateHoles = 0;
	m_pendingStart.clear();
	m_pendingDestroy.clear();
	RoutineScheduler::Instance().Clear();
	SceneManager::Reset();
	Time::Reset();
	for (const auto& hook : m_resetHooks)
		hook();
}

} // namespace Engine
