#pragma once

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine
{

/// An on/off switch: a click flips it; its check-mark graphic shows only while it is on.
class Toggle : public Selectable, public PointerClickHandler
{
public:
	/// The check mark.
	Ref<Graphic> graphic;
	UIEvent<bool> onValueChanged;

	bool IsOn() const { return m_isOn; }
	/// Changes the state and tells the listeners when it changed.
	void SetIsOn(bool on);
	void SetIsOnWithoutNotify(bool on);

	void OnPointerClick(PointerEventData& event) override;

protected:
	void OnEnable() override;

private:
	void ShowMark();
	bool m_isOn = false;
};

} // namespace Engine
