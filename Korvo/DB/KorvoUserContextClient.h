#pragma once

#include "Korvo/Core/KorvoUserContext.h"

namespace Korvo::Table
{

/// The app's user context (the Client context of KorvoContext). This app keeps no texts of its own: it has no
/// localisation table and no localiser.
class KorvoUserContextClient : public KorvoUserContext
{
public:
	const ITable<void>* TableLocalize() const override { return nullptr; }
	ILocalize* Localize() override { return nullptr; }
};

} // namespace Korvo::Table
