/*
 * Passes creation, destruction and lookup by name to the runtime, and reports activity changes and
 * new components to it once the object's own state is updated. Scene membership is read from the
 * hierarchy's root, and activity is worked out by walking up the parents.
 */
#include "engine/GameObject.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Engine
{

GameObject* GameObject::Create(std::string name, Transform* parent)
{
	return Runtime::Instance().CreateGameObject(std::move(name), parent);
}

void GameObject::Destroy(Object* object)
{
	Runtime::Instance().Destroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
	if (object)
		object->m_transform->Root()->GetGameObject()->m_scene = SceneManager::DontDestroyOnLoadScene();
}

GameObject* GameObject::Find(std::string_view name)
{
	return Runtime::Instance().FindByName(std::string(name));
}

void GameObject::SetLayer(int layer)
{
	if (m_layer == layer)
		return;
	m_layer = layer;
	++s_layerChanges;
}

bool GameObject::IsActiveInHierarchy() const
{
	for (const Transform* at = m_transform; at; at = at->GetParent())
		if (!at->GetGameObject()->m_activeSelf)
			return false;
	return true;
}

void GameObject::SetActive(bool active)
{
	if (m_activeSelf == active)
		return;
	// Compared before and after because an inactive parent hides the change: switching a child on
	// beneath one leaves both results false, so the runtime is not told.
	const bool wasActive = IsActiveInHierarchy();
	m_activeSelf = active;
	const bool nowActive = IsActiveInHierarchy();
	if (wasActive != nowActive && !IsDestroying())
		Runtime::Instance().OnActiveChanged(*this, nowActive);
}

Scene* GameObject::GetScene() const
{
	return m_transform->Root()->GetGameObject()->m_scene;
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
	Component* added = component.get();
	added->m_gameObject = this;
	m_components.push_back(std::move(component));
	// Recorded matches are bit masks over the component list, so they must go before OnAttached,
	// or a lookup made there could miss the new component.
	ForgetTypeLookups();
	Runtime::Instance().OnAttached(*added);
	return added;
}

void GameObject::SendTriggerEnter2D(Collider2D* other)
{
	// Indexing with the size reread each turn stays valid if a handler adds a component and the
	// vector reallocates.
	for (size_t i = 0; i < m_components.size(); ++i)
		if (m_components[i]->m_awoken)
			m_components[i]->OnTriggerEnter2D(other);
}

void GameObject::SendTriggerExit2D(Collider2D* other)
{
	for (size_t i = 0; i < m_components.size(); ++i)
		if (m_components[i]->m_awoken)
			m_components[i]->OnTriggerExit2D(other);
}

} // namespace Engine
