#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Korvo/Events/EventParamCastError.h"
#include "Korvo/Events/IEventParam.h"
#include "engine/TypeName.h"

/// Stands in the unused item fields of a tuple of fewer than six items.
struct NoEventItem
{
	bool operator==(const NoEventItem&) const = default;
};

namespace EventParamDetail
{
template <size_t I, typename... Ts> struct ItemAt
{
	using type = NoEventItem;
};
template <size_t I, typename... Ts>
requires(I < sizeof...(Ts)) struct ItemAt<I, Ts...>
{
	using type = std::tuple_element_t<I, std::tuple<Ts...>>;
};
template <size_t I, typename... Ts> using ItemAtT = typename ItemAt<I, Ts...>::type;
} // namespace EventParamDetail

/// A value tuple of one to six typed items, `item1` to `item6` in order. Its identity is its
/// exact type: EventParam<Base*> and EventParam<Derived*> are different tuples, and no item
/// converts. Copy it freely; hold it behind IEventParam with EventParam<>::Hold.
///
/// EventParam<> (no items) is not a tuple but the builder: EventParam<>::Create, Hold, Cast and
/// Wrap below.
template <typename... Ts>
requires(sizeof...(Ts) <= 6) class EventParam final : public IEventParam
{
public:
	static constexpr int kLength = static_cast<int>(sizeof...(Ts));

	EventParamDetail::ItemAtT<0, Ts...> item1{};
	[[no_unique_address]] EventParamDetail::ItemAtT<1, Ts...> item2{};
	[[no_unique_address]] EventParamDetail::ItemAtT<2, Ts...> item3{};
	[[no_unique_address]] EventParamDetail::ItemAtT<3, Ts...> item4{};
	[[no_unique_address]] EventParamDetail::ItemAtT<4, Ts...> item5{};
	[[no_unique_address]] EventParamDetail::ItemAtT<5, Ts...> item6{};

	EventParam() = default;
	/// The items in order, exactly as many as the tuple has.
	template <typename... Items>
	requires(sizeof...(Items) == sizeof...(Ts) &&
	         (std::is_constructible_v<Ts, Items&&> && ...)) explicit EventParam(Items&&... items)
	{
		Fill(std::index_sequence_for<Ts...>{}, std::forward<Items>(items)...);
	}

	int Length() const override { return kLength; }

	/// Item I (0-based), for code that walks the items.
	template <size_t I> auto& Item()
	{
		static_assert(I < sizeof...(Ts));
		if constexpr (I == 0)
			return item1;
		else if constexpr (I == 1)
			return item2;
		else if constexpr (I == 2)
			return item3;
		else if constexpr (I == 3)
			return item4;
		else if constexpr (I == 4)
			return item5;
		else
			return item6;
	}
	template <size_t I> const auto& Item() const { return const_cast<EventParam*>(this)->template Item<I>(); }

private:
	template <size_t... I, typename... Items> void Fill(std::index_sequence<I...>, Items&&... items)
	{
		((Item<I>() = std::forward<Items>(items)), ...);
	}
};

namespace EventParamDetail
{
template <typename T> struct IsTuple : std::false_type
{
};
template <typename... Ts> struct IsTuple<EventParam<Ts...>> : std::true_type
{
};
template <typename T> struct IsHeld : std::false_type
{
};
template <typename P>
requires std::is_base_of_v<IEventParam, P>
struct IsHeld<std::shared_ptr<P>> : std::true_type
{
};
template <typename T>
concept Nullable = std::is_pointer_v<T> || requires(const T& value)
{
	value == nullptr;
	static_cast<bool>(value);
};
} // namespace EventParamDetail

/// The builder and unpacker of tuples.
template <> class EventParam<> final
{
public:
	/// The tuple of the given items, as a value.
	template <typename... Items> static EventParam<std::decay_t<Items>...> Create(Items&&... items)
	{
		return EventParam<std::decay_t<Items>...>(std::forward<Items>(items)...);
	}
	/// The tuple of the given items, held as a parameter object.
	template <typename... Items> static EventParamPtr Hold(Items&&... items)
	{
		return std::make_shared<const EventParam<std::decay_t<Items>...>>(std::forward<Items>(items)...);
	}
	/// The parameter object a single item makes, as the managers' sends wrap it: null (a null
	/// pointer or handle) gives no parameters, an item that already is a parameter object (held
	/// or as a tuple value) is passed unchanged, anything else becomes a one-item tuple.
	template <typename Item> static EventParamPtr Wrap(Item&& item)
	{
		using Plain = std::decay_t<Item>;
		if constexpr (std::is_same_v<Plain, std::nullptr_t>)
			return nullptr;
		else if constexpr (EventParamDetail::IsHeld<Plain>::value)
			return item;
		else if constexpr (EventParamDetail::IsTuple<Plain>::value)
			return std::make_shared<const Plain>(std::forward<Item>(item));
		else
		{
			if constexpr (EventParamDetail::Nullable<Plain>)
				if (!item)
					return nullptr;
			return Hold(std::forward<Item>(item));
		}
	}

	/// The held tuple as a value of exactly EventParam<Ts...>. Throws EventParamCastError for a
	/// null parameter object or another tuple type.
	template <typename... Ts> static EventParam<Ts...> Cast(const EventParamPtr& param)
	{
		if (!param)
			throw EventParamCastError("cast of a null event parameter to " + Engine::TypeName<EventParam<Ts...>>());
		const auto* held = As<Ts...>(param);
		if (!held)
			throw EventParamCastError("the event parameter is not " + Engine::TypeName<EventParam<Ts...>>());
		return *held;
	}

	/// The held tuple when it is exactly EventParam<Ts...>, else null; no conversion and no
	/// inheritance are considered.
	template <typename... Ts> static const EventParam<Ts...>* As(const EventParamPtr& param)
	{
		if (!param)
			return nullptr;
		const IEventParam& held = *param;
		if (typeid(held) != typeid(EventParam<Ts...>))
			return nullptr;
		return static_cast<const EventParam<Ts...>*>(param.get());
	}
};
