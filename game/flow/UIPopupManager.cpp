/*
 * Takes popups from opening to destruction. Show attaches a popup, gives it its parameter and
 * initialises it before it reaches the stack, and both closing methods end in Close.
 */
#include "game/flow/UIPopupManager.h"

#include "Korvo/TransformExtensions.h"
#include "engine/GameObject.h"

void UIPopupManager::Show(BaseUIPopup* popup, std::any param)
{
	Korvo::TransformExtensions::IdentityLocal(popup->GetTransform(), GetTransform());
	popup->SetParam(std::move(param));
	// Listed before Initialize runs, so a close asked for from inside it can be noted and carried
	// out afterwards.
	m_opening.push_back({popup});
	popup->Initialize();
	// Searched by pointer after Initialize, because nested calls may have changed the list
	// meanwhile.
	const auto self = std::find_if(m_opening.begin(), m_opening.end(),
	                               [popup](const Opening& opening) { return opening.popup == popup; });
	const bool closeRequested = self != m_opening.end() && self->closeRequested;
	if (self != m_opening.end())
		m_opening.erase(self);
	if (closeRequested)
		Close(popup);
	else
		stack.Push(popup);
}

void UIPopupManager::ClosePopup()
{
	if (CloseWhileOpening([](BaseUIPopup*) { return true; }))
		return;
	Close(stack.Pop());
}

void UIPopupManager::ClearPopup()
{
	while (BaseUIPopup* top = stack.Pop())
		Close(top);
}

void UIPopupManager::Close(BaseUIPopup* popup)
{
	// Popping an empty stack gives null, which makes ClosePopup harmless then.
	if (!popup)
		return;
	popup->Release();
	Korvo::Util::Destroy(popup->GetGameObject());
}
