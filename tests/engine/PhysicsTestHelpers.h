#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"

/// Objects with colliders, and a component that writes down the trigger callbacks it hears.
namespace PhysicsTest
{

/// "a+b" when a's object hears b enter, "a-b" when it hears b leave.
inline std::vector<std::string>& Log()
{
	static std::vector<std::string> log;
	return log;
}

class TriggerLog : public Engine::Component
{
public:
	void OnTriggerEnter2D(Engine::Collider2D* other) override { Log().push_back(GetName() + "+" + other->GetName()); }
	void OnTriggerExit2D(Engine::Collider2D* other) override { Log().push_back(GetName() + "-" + other->GetName()); }

protected:
	bool WantsUpdates() const override { return false; }
};

inline Engine::GameObject* Place(const std::string& name, Engine::Vector2 position, int layer = 0)
{
	Engine::GameObject* object = Engine::GameObject::Create(name);
	object->GetTransform()->SetPosition(position);
	object->SetLayer(layer);
	return object;
}

inline Engine::CircleCollider2D* AddCircle(Engine::GameObject* object, float radius, bool trigger)
{
	auto* circle = object->AddComponent<Engine::CircleCollider2D>();
	circle->SetRadius(radius);
	circle->SetTrigger(trigger);
	return circle;
}

inline Engine::BoxCollider2D* AddBox(Engine::GameObject* object, Engine::Vector2 size, bool trigger)
{
	auto* box = object->AddComponent<Engine::BoxCollider2D>();
	box->SetSize(size);
	box->SetTrigger(trigger);
	return box;
}

/// A logged circle at a position.
inline Engine::GameObject* Circle(const std::string& name, Engine::Vector2 position, float radius, bool trigger,
                                  int layer = 0)
{
	Engine::GameObject* object = Place(name, position, layer);
	object->AddComponent<TriggerLog>();
	AddCircle(object, radius, trigger);
	return object;
}

} // namespace PhysicsTest
