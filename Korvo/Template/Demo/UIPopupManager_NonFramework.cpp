/*
 * Closes stacked popups: the form without a parameter picks the top live one and passes it to the
 * other, which does the work.
 */
#include "Korvo/Template/Demo/UIPopupManager_NonFramework.h"

#include <algorithm>

namespace Korvo::Demo
{

void UIPopupManager_NonFramework::ClosePopup()
{
	std::erase_if(stack, [](const Engine::Ref<UIBasePopup<>>& popup) { return !popup; });
	if (!stack.empty())
		ClosePopup(stack.back().Get());
}

void UIPopupManager_NonFramework::ClosePopup(UIBasePopup<>* popup)
{
	const auto found = std::find(stack.begin(), stack.end(), popup);
	if (!popup || found == stack.end())
		return;
	// It leaves the stack first, so a close request raised during OnExit no longer finds it and
	// returns.
	stack.erase(found);
	popup->OnExit();
	Engine::GameObject::Destroy(popup->GetGameObject());
}

} // namespace Korvo::Demo
