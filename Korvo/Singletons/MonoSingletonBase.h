#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/TypeName.h"

namespace Korvo
{

/// The four scene-component singleton kinds in one template: `Create` makes an object named
/// "Singleton of " + the full type name when the scene has none, `Keep` makes the registered
/// object survive scene loads. T derives from the kind instantiated on itself
/// (`class GameManager : public Korvo::MonoSingleton<GameManager>`), so each class has its own
/// registration.
///
/// A class that overrides Awake, OnDestroy or OnApplicationQuit replaces the base behaviour
/// unless it calls the base hook.
template <typename T, bool Create, bool Keep> class MonoSingletonBase : public Engine::Component
{
public:
	/// The registered component; else the first active one in the loaded scenes; else, for the
	/// creating kinds, a new one. Null for the other kinds when the scene has none, and then
	/// nothing is registered and the next call searches again.
	static T* Instance()
	{
		if (InInstance)
			return InInstance.Get();
		InInstance = Engine::Runtime::Instance().FindObjectOfType<T>();
		if constexpr (Create)
			if (!InInstance)
			{
				Engine::GameObject* object = Engine::GameObject::Create("Singleton of " + Engine::TypeName<T>());
				InInstance = object->AddComponent<T>();
			}
		return InInstance.Get();
	}

	/// Whether a usable instance exists. The creating kinds only look at the registration (they
	/// never search or create); the others search the scene as Instance does.
	static bool IsValid()
	{
		if constexpr (Create)
			return static_cast<bool>(InInstance);
		else
			return Instance() != nullptr;
	}

protected:
	/// Registers the first component of the class to wake; later ones are neither registered nor
	/// destroyed.
	void Awake() override
	{
		if (!InInstance)
			InInstance = static_cast<T*>(this);
		if constexpr (Keep)
			if (InInstance)
				Engine::GameObject::DontDestroyOnLoad(InInstance->GetGameObject());
	}

	/// Drops the registration when the registered component goes. (A duplicate that goes leaves
	/// the registered one in place, so a creating kind never makes a second live instance.)
	void OnDestroy() override
	{
		if (InInstance == static_cast<T*>(this))
			InInstance = nullptr;
	}

public:
	void OnApplicationQuit() override
	{
		if constexpr (Keep)
			InInstance = nullptr;
	}

protected:
	/// The registration; reads null once its component is torn down.
	static inline Engine::Ref<T> InInstance;
};

} // namespace Korvo
