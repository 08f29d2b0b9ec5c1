/*
 * Gives a menu tab its own rectangle when none was set, and registers the type for templates.
 */
#include "Korvo/UI/UIBaseMenuTab.h"

#include "engine/TypeRegistry.h"

namespace Korvo::UI
{

void UIBaseMenuTab::Awake()
{
	// The IsRectTransform check is what makes the static_cast valid.
	if (!m_rectTransform)
		if (Engine::Transform* own = GetTransform(); own && own->IsRectTransform())
			m_rectTransform = static_cast<Engine::RectTransform*>(own);
}

void UIBaseMenuTab::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<UIBaseMenuTab>().Field("rectTransform", &UIBaseMenuTab::m_rectTransform);
}

} // namespace Korvo::UI
