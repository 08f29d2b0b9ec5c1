/*
 * Moves the icon and scales the name to match the selection, by tween or at once, and sends a
 * click on as a message.
 */
#include "Korvo/Template/Popups/ExampleUIMenuTab.h"

#include "Korvo/UI/UIStateManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Korvo::UI
{

void ExampleUIMenuTab::OnSelectChange(bool isSelect, bool isAnimation)
{
	if (Engine::RectTransform* icon = rectIcon.Get())
	{
		const Engine::Vector3 local = icon->GetLocalPosition();
		// The height is set outright, not added, so selecting twice still gives 20.
		const Engine::Vector3 lifted{local.x, isSelect ? kIconLift : 0.0f, 0.0f};
		// A tween still running would go on writing positions over the new one.
		Engine::Tweens::Kill(icon);
		if (isAnimation)
			Engine::TweenShortcuts::LocalMove(icon, lifted, kSeconds);
		else
			icon->SetLocalPosition(lifted);
	}
	if (Engine::Text* name = textName.Get())
	{
		Engine::Transform* transform = name->GetTransform();
		const Engine::Vector3 scale = isSelect ? Engine::Vector3{1.0f, 1.0f, 1.0f} : Engine::Vector3{0.0f, 0.0f, 0.0f};
		Engine::Tweens::Kill(transform);
		if (isAnimation)
			Engine::TweenShortcuts::Scale(transform, scale, kSeconds);
		else
			transform->SetLocalScale(scale);
	}
}

void ExampleUIMenuTab::OnClick(int index)
{
	UIStateManager::Send(OnTab, index);
}

} // namespace Korvo::UI
