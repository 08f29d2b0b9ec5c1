/*
 * Shorter constructors delegate to the four-argument one, which alone sets the fields; without an
 * explicit order, a modifier takes its type's number, so Mul gets 400.
 */
#include "Korvo/DB/Stats/StatModifier.h"

#include <utility>

StatModifier::StatModifier(float value_, StatModType type_) : StatModifier(value_, type_, static_cast<int>(type_))
{
}

StatModifier::StatModifier(float value_, StatModType type_, int order_)
    : StatModifier(value_, type_, order_, std::nullopt)
{
}

StatModifier::StatModifier(float value_, StatModType type_, std::string source_)
    : StatModifier(value_, type_, static_cast<int>(type_), std::move(source_))
{
}

StatModifier::StatModifier(float value_, StatModType type_, int order_, std::optional<std::string> source_)
    : value(value_), type(type_), order(order_), source(std::move(source_))
{
}

int StatModifier::Comparison(const StatModifier& lhs, const StatModifier& rhs)
{
	// Compares rather than subtracts, since the difference of two far-apart orders could overflow
	// int.
	return lhs.order < rhs.order ? -1 : (lhs.order > rhs.order ? 1 : 0);
}
