// engine/platform: the device: data folder, preferences, analytics and social clients, reachability, web pages,
// language.
#pragma once

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSource.h"
#include "engine/render/Display.h"

namespace Engine
{

struct PlatformOptions
{
	DisplayOptions display;
	/// Auto plays through the device only in a window; headless runs record.
	AudioMode audio = AudioMode::Auto;
	/// A script to play instead of the devices (headless runs, tests).
	std::shared_ptr<InputSource> input;
};

/// Brings up the engine's devices and joins them to the frame loop in their order: the display
/// (reads device events), input (this frame's state), UI events, tweens and audio (after the
/// update hooks), the display again to draw.
class Platform
{
public:
	/// False when no display could be opened at all.
	static bool Start(const PlatformOptions& options);
	static void Stop();
	/// No window: frames go offscreen (or nowhere) and time runs as fast as frames are made.
	static bool IsHeadless();
};

} // namespace Engine
