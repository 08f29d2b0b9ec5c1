/*
 * Carries a popup from fresh clone to destruction. Show lists it in m_opening while its Initialize
 * runs and stacks it only afterwards; a close asked for meanwhile is marked on that entry and
 * carried out once Initialize has returned.
 */
#include "game/flow/ui/UIPopupManager.h"

#include "Korvo/Util/TransformExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

UIPopupManager* UIPopupManager::Create(Engine::Transform* canvas)
{
	Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("UIPopupManager", canvas);
	auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
	rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
	rect->SetSizeDelta({0.0f, 0.0f});
	return object->AddComponent<UIPopupManager>();
}

void UIPopupManager::Show(BaseUIPopup* popup, std::any param)
{
	Korvo::TransformExtensions::IdentityLocal(popup->GetTransform(), GetTransform());
	popup->SetParam(std::move(param));
	m_opening.push_back({popup});
	popup->Initialize();
	// Looked up again by pointer, since Initialize may open another popup, and that nested Show
	// pushes to and erases from m_opening, which can invalidate an iterator taken before the call.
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
	if (!popup)
		return;
	popup->Release();
	Korvo::Util::Destroy(popup->GetGameObject());
}
