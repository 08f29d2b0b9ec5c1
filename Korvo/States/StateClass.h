#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/TypeName.h"

namespace Korvo
{

class FiniteStateBase;

/// The run-time type value that names a state class, C++'s stand-in for a reflected class:
/// `StateClass::Of<MyState>()`. Each state class has one value for the life of the process
/// (its record is a function-local static), so two values are equal exactly when they name the
/// same class. A default-made value names no class ("null").
///
/// What a machine needs of a class, and how it is had:
/// - a new instance with no arguments: Create(), which is null for an abstract class or one
///   without a parameterless constructor (the machine then makes no change);
/// - exact type: IsExactly(state) compares the instance's dynamic type with the class;
/// - "same or subclass": IsSameOrSubclass(state) asks the language (dynamic_cast), so every
///   C++ base counts and nothing has to be declared. It is asked of an instance, because the
///   machines only ever compare a class against a state they hold.
class StateClass
{
public:
	StateClass() = default;

	template <typename S> static StateClass Of()
	{
		static_assert(std::is_base_of_v<FiniteStateBase, S>, "a state class derives from Korvo::FiniteState");
		static const Record record{typeid(S), Engine::TypeName<S>(), &Make<S>, &Is<S>};
		return StateClass(&record);
	}

	explicit operator bool() const { return m_record != nullptr; }
	bool operator==(const StateClass& other) const = default;

	/// The full class name ("Korvo.SceneLoadState"); empty for null.
	const std::string& Name() const;
	/// A new instance of the class, knowing its own class; null when it cannot be made.
	std::shared_ptr<FiniteStateBase> Create() const;
	/// The instance is of exactly this class (false for null on either side).
	bool IsExactly(const FiniteStateBase* state) const;
	/// The instance is of this class or of a class derived from it.
	bool IsSameOrSubclass(const FiniteStateBase* state) const;

private:
	struct Record
	{
		std::type_index type;
		std::string name;
		std::shared_ptr<FiniteStateBase> (*make)();
		bool (*is)(const FiniteStateBase&);
	};
	explicit StateClass(const Record* record) : m_record(record) {}

	template <typename S> static std::shared_ptr<FiniteStateBase> Make()
	{
		if constexpr (std::is_default_constructible_v<S> && !std::is_abstract_v<S>)
			return std::make_shared<S>();
		else
			return nullptr;
	}
	template <typename S> static bool Is(const FiniteStateBase& state) { return dynamic_cast<const S*>(&state); }

	const Record* m_record = nullptr;
};

} // namespace Korvo
