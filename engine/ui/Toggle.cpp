/*
 * Keeps the state, the mark's opacity and the listeners in step: a click goes through SetIsOn,
 * which ignores an unchanged value and updates the mark before invoking onValueChanged.
 */
#include "engine/ui/Toggle.h"

namespace Engine
{

void Toggle::SetIsOn(bool on)
{
	if (m_isOn == on)
		return;
	SetIsOnWithoutNotify(on);
	onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
	m_isOn = on;
	ShowMark();
}

void Toggle::ShowMark()
{
	if (graphic)
		graphic->SetTint(Color::White().WithAlpha(m_isOn ? 1.0f : 0.0f));
}

void Toggle::OnEnable()
{
	ShowMark();
}

void Toggle::OnPointerClick(PointerEventData& event)
{
	if (!IsInteractable())
		return;
	event.used = true;
	SetIsOn(!m_isOn);
}

} // namespace Engine
