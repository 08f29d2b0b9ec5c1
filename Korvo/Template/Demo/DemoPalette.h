#pragma once

#include "engine/math/Color.h"

namespace Korvo::Demo::DemoPalette
{

/// The demo's colours, shared by its scene and its sample tabs so they read as one screen.
inline const Engine::Color kBackground{0.1f, 0.11f, 0.17f, 1.0f};
inline const Engine::Color kBar{0.16f, 0.18f, 0.27f, 1.0f};
inline const Engine::Color kCard{0.14f, 0.16f, 0.24f, 1.0f};
inline const Engine::Color kTrack{0.2f, 0.23f, 0.33f, 1.0f};
inline const Engine::Color kAccent{0.3f, 0.52f, 0.9f, 1.0f};
inline const Engine::Color kMuted{0.7f, 0.74f, 0.86f, 1.0f};

} // namespace Korvo::Demo::DemoPalette
