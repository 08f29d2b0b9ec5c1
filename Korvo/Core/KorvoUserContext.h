#pragma once

#include <memory>

#include "Korvo/Core/ILocalize.h"
#include "engine/ScriptableObject.h"

namespace Korvo::Table
{
// The table model lives above this library; a context only hands its table out.
template <class T> class ITable;
} // namespace Korvo::Table

namespace Korvo
{

/// A data asset that gives one user kind its texts: a localisation table and a localiser over it.
/// The framework's own context (KorvoUserContextAdmin) and the app's (KorvoUserContextClient) are
/// the two kinds; the context asset holds one of each.
class KorvoUserContext : public Engine::ScriptableObject
{
public:
	/// The localisation table of this user kind, or null when it has none.
	virtual const Table::ITable<void>* TableLocalize() const = 0;
	/// The localiser of this user kind, or null when it has none; it lives as long as the context.
	virtual ILocalize* Localize() = 0;

	static void RegisterType();

protected:
	std::unique_ptr<ILocalize> localize;
};

} // namespace Korvo
