#pragma once

#include <tuple>
#include <utility>

#include "Korvo/Events/EventParam.h"

/// Tests and unpacks a parameter object by its exact tuple type (forms of one to six items).
namespace IEventParamExtensions
{

/// As EventParam<>::Cast: throws EventParamCastError for null or another tuple type.
template <typename... Ts> EventParam<Ts...> Cast(const EventParamPtr& param)
{
	return EventParam<>::Cast<Ts...>(param);
}

/// False for null; otherwise whether the tuple is exactly EventParam<Ts...>.
template <typename... Ts> bool IsType(const EventParamPtr& param)
{
	return EventParam<>::As<Ts...>(param) != nullptr;
}

/// Copies the items into `items` in order and returns true when the tuple is exactly
/// EventParam<Ts...>; otherwise sets every output to its type's default and returns false.
template <typename... Ts> bool TryCast(const EventParamPtr& param, Ts&... items)
{
	const EventParam<Ts...>* held = EventParam<>::As<Ts...>(param);
	[&]<size_t... I>(std::index_sequence<I...>)
	{
		((items = held ? held->template Item<I>() : Ts{}), ...);
	}
	(std::index_sequence_for<Ts...>{});
	return held != nullptr;
}

} // namespace IEventParamExtensions
