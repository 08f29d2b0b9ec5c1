#pragma once

#include "Korvo/Singletons/MonoSingletonBase.h"

namespace Korvo
{

/// A scene-component singleton found in the loaded scenes, whose registered object survives scene loads until the
/// application quits.
template <typename T> using MonoSingletonDontDestory = MonoSingletonBase<T, false, true>;

} // namespace Korvo
