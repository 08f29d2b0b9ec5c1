#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SystemLanguage.h"
#include "engine/ui/Image.h"

namespace Korvo::Demo
{

/// One language button of the language popup: green while its language is the one shown, grey
/// otherwise; a click on another language asks for it with "OnLanguage".
class ExampleUILanguageFrame : public Engine::Component
{
public:
	Engine::SystemLanguage systemLanguage = Engine::SystemLanguage::English;
	Engine::Ref<Engine::Image> imageButton;

	void OnRenewal();
	void OnClick();

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::Demo
