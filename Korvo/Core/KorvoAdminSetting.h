#pragma once

#include "Korvo/Core/FolderField.h"
#include "Korvo/Singletons/ScriptableObjectSingleton.h"

namespace Korvo
{

/// The settings asset "KorvoAdminSetting": the authoring folders of template and interaction
/// objects. Only authoring tools use it.
class KorvoAdminSetting : public ScriptableObjectSingleton<KorvoAdminSetting>
{
public:
	FolderField prefabTemplateFolder;
	FolderField prefabInteractionFolder;

	static const FolderField& PrefabTemplateFolder();
	static const FolderField& PrefabInteractionFolder();

	static void RegisterType();

private:
	static const KorvoAdminSetting& Current();
};

} // namespace Korvo
