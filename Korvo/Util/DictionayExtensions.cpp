/*
 * Holds the one generator behind the plain dictionary Random, built on first use.
 */
#include "Korvo/Util/DictionayExtensions.h"

namespace Korvo
{

Engine::RandomGenerator& DictionayExtensions::Rand()
{
	static Engine::RandomGenerator generator("Korvo.DictionayExtensions");
	return generator;
}

} // namespace Korvo
