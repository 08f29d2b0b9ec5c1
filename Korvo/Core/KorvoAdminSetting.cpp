/*
 * Registers the settings type with its two folders and reads them from the shared instance.
 */
#include "Korvo/Core/KorvoAdminSetting.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

void KorvoAdminSetting::RegisterType()
{
	Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
	// Both fields below are of this type.
	registry.Register<FolderField>();
	registry.Register<KorvoAdminSetting>()
	    .Field("prefabTemplateFolder", &KorvoAdminSetting::prefabTemplateFolder)
	    .Field("prefabInteractionFolder", &KorvoAdminSetting::prefabInteractionFolder);
}

const KorvoAdminSetting& KorvoAdminSetting::Current()
{
	// The static's initialiser runs on the first call only, so the type is registered before
	// InstanceOrDefault needs the instance.
	static const bool registered = (RegisterType(), true);
	(void)registered;
	return InstanceOrDefault();
}

const FolderField& KorvoAdminSetting::PrefabTemplateFolder()
{
	return Current().prefabTemplateFolder;
}

const FolderField& KorvoAdminSetting::PrefabInteractionFolder()
{
	return Current().prefabInteractionFolder;
}

} // namespace Korvo
