#pragma once

#include <string>

#include "engine/AppRunner.h"

namespace Korvo
{

/// What the framework's programs share in their description: their version, the environment variables they read
/// ("KORVO_RESOURCES", "KORVO_FONTS") and the resources of the source tree they were built from.
class KorvoProgram
{
public:
	static Engine::AppDescription Describe(std::string name, std::string summary);
};

} // namespace Korvo
