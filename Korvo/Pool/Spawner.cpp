/*
 * Moves a returning clone back under its pool and describes the spawner record's template fields.
 */
#include "Korvo/Pool/Spawner.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

void Spawner::OnParking(Engine::GameObject* object)
{
	Engine::Transform* transform = object->GetTransform();
	// A clone already under the parent is skipped, and without a parent it stays where it is.
	if (parent && transform->GetParent() != parent.Get())
		transform->SetParent(parent.Get(), !transform->IsRectTransform());
}

void Spawner::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<Spawner>()
	    .Field<std::string>("component", [](Spawner& self, std::string path) { self.component = std::move(path); })
	    .Field("isComponent", &Spawner::isComponent)
	    .Field("isEquals", &Spawner::isEquals)
	    .Field<int>("preloadAmount", [](Spawner& self, int amount) { self.preload = amount; });
}

} // namespace Korvo
