#pragma once

#include <string>
#include <string_view>

#include "Korvo/Singletons/Singleton.h"
#include "engine/platform/SystemLanguage.h"

namespace Korvo::Demo
{

/// The demo's texts: the framework's own texts (the Core user context) in the chosen language.
/// The chosen language is kept in the template system record, so it is saved with the user
/// data and put back at boot by Initialize.
class ExampleLocalizeManager : public Singleton<ExampleLocalizeManager>
{
public:
	/// Shows the texts in the language saved in the system record.
	void Initialize();
	static std::string Localize(std::string_view key);
	/// Shows the texts in `language` (every localised label on screen follows at once) and
	/// records it in the system record.
	void ChangeLanguage(Engine::SystemLanguage language);
};

} // namespace Korvo::Demo
