#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Engine
{

/// Base of the widgets the pointer works: whether it reacts (its own flag and the canvas
/// groups above), and a tint of its target graphic for the normal, hovered, pressed and
/// disabled states.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler
{
public:
	struct ColorBlock
	{
		Color normal = Color::White();
		Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
		Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
		Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
	};

	bool interactable = true;
	/// The graphic the state tint goes on; its own object's graphic when unset.
	Ref<Graphic> targetGraphic;
	ColorBlock colors;

	/// Its flag, and every canvas group above allows interaction.
	bool IsInteractable() const;
	bool IsPressed() const { return m_pressed; }
	bool IsHovered() const { return m_hovered; }

	void OnPointerDown(PointerEventData& event) override;
	void OnPointerUp(PointerEventData& event) override;
	void OnPointerEnter(PointerEventData& event) override;
	void OnPointerExit(PointerEventData& event) override;

protected:
	void Awake() override;
	void OnDisable() override;
	void Update() override;
	/// The tint for the current state; widgets may lay their own over it.
	Color StateColor() const;

private:
	bool m_pressed = false;
	bool m_hovered = false;
};

} // namespace Engine
