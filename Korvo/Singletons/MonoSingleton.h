// Korvo/Singletons: the framework's singleton bases.
#pragma once

#include "Korvo/Singletons/MonoSingletonBase.h"

namespace Korvo
{

/// A scene-component singleton: found in the loaded scenes on first use (null when there is none); goes with its scene.
template <typename T> using MonoSingleton = MonoSingletonBase<T, false, false>;

} // namespace Korvo
