#include "Korvo/UI/TextLabelLocalize.h"

#include "Korvo/Core/KorvoContext.h"
#include "engine/TypeRegistry.h"

namespace Korvo
{

void TextLabelLocalize::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<TextLabelLocalize>()
	    .Field("text", &TextLabelLocalize::text)
	    .Field("userType", &TextLabelLocalize::userType)
	    .Field("localizeKey", &TextLabelLocalize::localizeKey);
}

void TextLabelLocalize::Awake()
{
	if (!text)
		text = GetComponent<Engine::Text>();
}

void TextLabelLocalize::OnChangeLocalize()
{
	if (text)
		text->SetText(KorvoContext::Localize(userType, localizeKey));
}

} // namespace Korvo
