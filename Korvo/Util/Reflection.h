#pragma once

#include <type_traits>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

namespace Korvo
{

/// How the engine's type registry sees a value: its registered type and the address its fields
/// are read at. Engine objects are seen through their Object base, records as they are.
class Reflection
{
public:
	template <class T> static constexpr bool kIsObject = std::is_base_of_v<Engine::Object, T>;

	/// The registered type of T itself; null when T is not registered.
	template <class T> static const Engine::TypeInfo* StaticType() { return Engine::TypeRegistry::Instance().Of<T>(); }
	/// The registered type of the value as it is at run time (a derived object's own type).
	template <class T> static const Engine::TypeInfo* DynamicType(const T& value)
	{
		if constexpr (std::is_polymorphic_v<T>)
			return Engine::TypeRegistry::Instance().Find(typeid(value));
		else
			return StaticType<T>();
	}
	template <class T> static const void* Self(const T& value)
	{
		if constexpr (kIsObject<T>)
			return static_cast<const Engine::Object*>(&value);
		else
			return &value;
	}
	template <class T> static void* Self(T& value) { return const_cast<void*>(Self(std::as_const(value))); }
};

} // namespace Korvo
