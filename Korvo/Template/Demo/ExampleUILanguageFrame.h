#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/platform/SystemLanguage.h"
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

	/// The languages the template has texts for, in the chooser's order.
	static const std::array<Engine::SystemLanguage, 8>& Languages();
	/// The localisation key of a language's own name; English's for a language without texts.
	static std::string_view LanguageKey(Engine::SystemLanguage language);

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::Demo
