#pragma once

#include "Korvo/Singletons/MonoSingletonBase.h"

namespace Korvo
{

/// A scene-component singleton found in the loaded scenes or, when there is none, created on an object named "Singleton
/// of " + the full type name; goes with its scene.
template <typename T> using MonoSingletonWithCreate = MonoSingletonBase<T, true, false>;

} // namespace Korvo
