#pragma once

#include "Korvo/Singletons/MonoSingletonBase.h"

namespace Korvo
{

/// A scene-component singleton found or created like MonoSingletonWithCreate, whose registered object survives scene
/// loads until the application quits.
template <typename T> using MonoSingletonWithCreateDontDestory = MonoSingletonBase<T, true, true>;

} // namespace Korvo
