#pragma once

#include <functional>
#include <string>

#include "engine/ui/UIBuilder.h"

namespace Engine
{
class Button;
class Transform;
} // namespace Engine

namespace Korvo::Demo
{

/// The sample components of the demo scene, each on a lobby tab with the buttons, sliders,
/// labels and templates it works on: tab 1 the sound sample (and the kept sound manager with
/// its player), tab 2 the sequencer sample and its flyers, tab 4 the two local save samples,
/// tab 5 the UI components. The buttons of the demo carry the press feedback and the click-sound
/// hook.
class DemoSamples
{
public:
	/// The flyer templates of the sequencer sample live under this folder.
	static constexpr const char* kFlyerFolder = "Prefab/Demo/Flyer_";

	/// A demo button: a coloured face with its caption, the press feedback and the click-sound
	/// hook; `onClick` runs on a click.
	static Engine::Button* Button(const std::string& name, Engine::Transform* parent,
	                              const Engine::UIBuilder::Place& place, const std::string& caption,
	                              std::function<void()> onClick, float fontSize = 38.0f);
	/// The kept sound manager with its sound player, a root of the scene.
	static void BuildSoundManager();
	static void BuildSoundTab(Engine::Transform* panel);
	static void BuildSequencerTab(Engine::Transform* panel);
	static void BuildSaveTab(Engine::Transform* panel);
	static void BuildComponentsTab(Engine::Transform* panel);
	/// Registers the flyer templates of the sequencer sample.
	static void RegisterTemplates();
};

} // namespace Korvo::Demo
