#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

/// The HUD's place in the run: "CHAPTER {0}" and the current room's name out of the chapter's
/// number of rooms ("3/30").
class UIRoom : public Engine::Component
{
public:
	Engine::Ref<Engine::Text> roomName;
	Engine::Ref<Engine::Text> chapterNumber;

protected:
	void Start() override;
	void Update() override;
};
