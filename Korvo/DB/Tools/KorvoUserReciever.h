#pragma once

#include <string>
#include <vector>

#include "engine/ScriptableObject.h"

namespace Korvo
{

/// A settings asset with the app's hooks into the table tool: after the classes are generated, after the assets
/// are generated and after an import. The base does nothing at any of them.
class KorvoUserReciever : public Engine::ScriptableObject
{
public:
	virtual void OnPostTableGenerateScript(const std::vector<std::string>& /*sheetNames*/) {}
	virtual void OnPostTableGenerateAsset() {}
	virtual void OnPostTableImport() {}

protected:
	KorvoUserReciever() = default;
};

} // namespace Korvo
