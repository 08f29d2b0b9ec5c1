/*
 * Holds the one generator behind shuffles and predicate picks of lists.
 */
#include "Korvo/Util/ListExtensions.h"

namespace Korvo
{

Engine::RandomGenerator& ListExtensions::Rand()
{
	static Engine::RandomGenerator generator("Korvo.ListExtensions");
	return generator;
}

} // namespace Korvo
