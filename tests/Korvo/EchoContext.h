#pragma once

#include <memory>
#include <string>

#include "Korvo/Core/KorvoContext.h"
#include "engine/TypeRegistry.h"

/// A user context of the tests, registered as "Test.EchoContext": its texts are "<language>:<key>", or it has
/// no localiser at all.
class EchoContext : public Korvo::KorvoUserContext
{
public:
	class Echo : public Korvo::ILocalize
	{
	public:
		std::string Localize(std::string_view key) override
		{
			return Engine::SystemLanguageNames()[static_cast<size_t>(Korvo::KorvoContext::SystemLanguage())] + ":" +
			       std::string(key);
		}
	};

	bool speaks = true;
	const Korvo::Table::ITable<void>* TableLocalize() const override { return nullptr; }
	Korvo::ILocalize* Localize() override
	{
		if (!localize && speaks)
			localize = std::make_unique<Echo>();
		return localize.get();
	}

	static void Register()
	{
		Korvo::KorvoContext::RegisterType();
		Engine::TypeRegistry::Instance().Register<EchoContext, Korvo::KorvoUserContext>("Test.EchoContext");
	}
};
