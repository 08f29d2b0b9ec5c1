/*
 * Holds the one generator behind Shuffle, created on first use.
 */
#include "Korvo/Util/ArrayExtensions.h"

namespace Korvo
{

Engine::RandomGenerator& ArrayExtensions::Rand()
{
	static Engine::RandomGenerator generator("Korvo.ArrayExtensions");
	return generator;
}

} // namespace Korvo
