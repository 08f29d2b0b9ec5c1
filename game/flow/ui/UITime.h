#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

/// The game time since the widget was shown, as "mm:ss". It hides itself when it wakes, so the
/// game's HUD never shows it.
class UITime : public Engine::Component
{
public:
	Engine::Ref<Engine::Text> time;
	/// The game time at which it was shown.
	float startTime = 0.0f;

	/// Whole seconds as minutes and seconds, two digits each.
	static std::string Format(int seconds);

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
};
