// Korvo/Core: the framework's context, user, theme, version, preferences and admin settings, and its log.
#pragma once

#include <string>
#include <string_view>

#include "Korvo/Core/KorvoUser.h"
#include "Korvo/Core/KorvoUserContext.h"
#include "Korvo/Singletons/ScriptableObjectSingleton.h"
#include "engine/Ref.h"
#include "engine/platform/SystemLanguage.h"

namespace Korvo
{

/// The settings asset "KorvoContext": the language the framework shows its texts in and the two
/// user contexts the texts come from. The asset names each context by its resource path ("Core":
/// "KorvoUserContextAdmin", "Client": a path or null).
///
/// The context types live with the localisation table; they must be registered (see
/// KorvoUserContextAdmin::RegisterTypes) before the asset is first used, or the contexts stay
/// empty and every text is empty. Without an asset the defaults serve, with the Core context
/// loaded all the same. Changes made at run time are not saved.
class KorvoContext : public ScriptableObjectSingleton<KorvoContext>
{
public:
	/// The framework's own user context.
	Engine::Ref<KorvoUserContext> Core;
	/// The app's user context.
	Engine::Ref<KorvoUserContext> Client;
	/// The language whose column the localiser reads.
	Engine::SystemLanguage systemLanguage = Engine::SystemLanguage::English;

	static Engine::SystemLanguage SystemLanguage();
	static void SetSystemLanguage(Engine::SystemLanguage language);
	/// Client for User, Core for any other kind; null when that context is missing.
	static KorvoUserContext* GetUserContext(KorvoUser kind);
	static void SetUserContextClient(KorvoUserContext* context);
	/// The text of the chosen context's localiser for the key; empty text when the context is
	/// missing, and (with a warning) when it has no localiser.
	static std::string Localize(KorvoUser kind, std::string_view key);
	/// Loads the asset; boots call it so the first text does not pay for the load.
	static void Initialize();

	static void RegisterType();
	/// Loads the contexts the asset names; the Core context from "KorvoUserContextAdmin" when it
	/// names none.
	void OnCreated() override;

private:
	static KorvoContext& Current();
	static Engine::Ref<KorvoUserContext> LoadContext(const std::string& path, const char* which);

	std::string m_corePath;
	std::string m_clientPath;
};

} // namespace Korvo
