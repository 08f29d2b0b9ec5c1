/*
 * Turns pointer events into pressed and hovered flags, from which Update picks a tint for the
 * target graphic every frame. Interactability is worked out afresh on each query, so changes to
 * canvas groups need no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine
{

bool Selectable::IsInteractable() const
{
	if (!interactable || !IsActiveAndEnabled())
		return false;
	for (const Transform* at = GetTransform(); at; at = at->GetParent())
	{
		std::vector<CanvasGroup*> groups;
		at->GetGameObject()->GetComponents(groups);
		bool stop = false;
		for (const CanvasGroup* group : groups)
		{
			if (!group->IsEnabled())
				continue;
			if (!group->interactable)
				return false;
			// Ends the climb only after all groups on this object are checked, so a blocking group
			// beside this one still counts.
			stop = stop || group->ignoreParentGroups;
		}
		if (stop)
			break;
	}
	return true;
}

void Selectable::Awake()
{
	if (!targetGraphic)
		targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable()
{
	// Without this, a widget disabled in mid-press would come back pressed.
	m_pressed = m_hovered = false;
	if (targetGraphic)
		targetGraphic->SetTint(colors.normal);
}

Color Selectable::StateColor() const
{
	// Disabled wins over pressed, and pressed over hovered.
	if (!IsInteractable())
		return colors.disabled;
	if (m_pressed)
		return colors.pressed;
	return m_hovered ? colors.highlighted : colors.normal;
}

void Selectable::Update()
{
	if (targetGraphic)
		targetGraphic->SetTint(StateColor());
}

void Selectable::OnPointerDown(PointerEventData& /*event*/)
{
	m_pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData& /*event*/)
{
	m_pressed = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*event*/)
{
	m_hovered = true;
}

void Selectable::OnPointerExit(PointerEventData& /*event*/)
{
	m_hovered = false;
}

} // namespace Engine
