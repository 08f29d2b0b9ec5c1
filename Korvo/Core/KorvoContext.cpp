/*
 * Holds the shared language and the two user contexts, and fetches texts through them. Reading the
 * asset only stores the context paths; OnCreated then turns them into loaded contexts. The static
 * methods go through Current, which registers the types before it asks for the instance.
 */
#include "Korvo/Core/KorvoContext.h"

#include <optional>

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace Korvo
{

void KorvoContext::RegisterType()
{
	KorvoUserContext::RegisterType();
	// A null path is stored as empty text, which OnCreated takes as "no path given".
	Engine::TypeRegistry::Instance()
	    .Register<KorvoContext>()
	    .Field<std::optional<std::string>>("Core", [](KorvoContext& context, std::optional<std::string> path)
	                                       { context.m_corePath = path.value_or(""); })
	    .Field<std::optional<std::string>>("Client", [](KorvoContext& context, std::optional<std::string> path)
	                                       { context.m_clientPath = path.value_or(""); })
	    .Field("systemLanguage", &KorvoContext::systemLanguage);
}

void KorvoContext::OnCreated()
{
	// A context that is already set is kept. Core falls back to a default path, while Client
	// without a path stays null and nothing is logged.
	if (!Core)
		Core = LoadContext(m_corePath.empty() ? "KorvoUserContextAdmin" : m_corePath, "Core");
	if (!Client && !m_clientPath.empty())
		Client = LoadContext(m_clientPath, "Client");
}

Engine::Ref<KorvoUserContext> KorvoContext::LoadContext(const std::string& path, const char* which)
{
	// A failed load is logged and gives a null reference, so the other context can still load.
	KorvoUserContext* context = Engine::Resources::Load<KorvoUserContext>(path);
	if (!context)
		Engine::Log::Error(std::string("KorvoContext: the ") + which + " user context \"" + path +
		                   "\" could not be loaded; its texts are empty");
	return context;
}

KorvoContext& KorvoContext::Current()
{
	static const bool registered = (RegisterType(), true);
	(void)registered;
	return InstanceOrDefault();
}

Engine::SystemLanguage KorvoContext::SystemLanguage()
{
	return Current().systemLanguage;
}

void KorvoContext::SetSystemLanguage(Engine::SystemLanguage language)
{
	Current().systemLanguage = language;
}

KorvoUserContext* KorvoContext::GetUserContext(KorvoUser kind)
{
	const KorvoContext& context = Current();
	return (kind == KorvoUser::User ? context.Client : context.Core).Get();
}

void KorvoContext::SetUserContextClient(KorvoUserContext* context)
{
	// Passing null leaves the texts of KorvoUser::User empty.
	Current().Client = context;
}

std::string KorvoContext::Localize(KorvoUser kind, std::string_view key)
{
	KorvoUserContext* context = GetUserContext(kind);
	// Not logged here: an app without a Client context is allowed, and a failed load was already
	// reported by LoadContext.
	if (!context)
		return {};
	ILocalize* localizer = context->Localize();
	if (!localizer)
	{
		Engine::Log::Warning("KorvoContext: the user context \"" + context->GetName() +
		                     "\" has no localiser; the text of \"" + std::string(key) + "\" is empty");
		return {};
	}
	return localizer->Localize(key);
}

void KorvoContext::Initialize()
{
	// Called for its side effects, the registration and the making of the instance.
	Current();
}

} // namespace Korvo
