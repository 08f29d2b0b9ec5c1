#pragma once

#include "Korvo/UI/IUISelector.h"
#include "Korvo/UI/IUISelectorRectTransform.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Korvo::UI
{

/// A tab of a menu-tab bar (UISelectorGroupMenuTab). Derived tabs show their selection in
/// OnSelectChange(isSelect, isAnimation); the one-argument form animates.
class UIBaseMenuTab : public Engine::Component, public IUISelector, public IUISelectorRectTransform
{
public:
	/// The tab's rectangle; its own rect transform unless set in the template.
	Engine::RectTransform* rectTransform() const override { return m_rectTransform.Get(); }
	void SetRectTransform(Engine::RectTransform* rect) { m_rectTransform = rect; }
	void OnSelectChange(bool isSelect) override { OnSelectChange(isSelect, true); }
	void OnSelectChange(bool /*isSelect*/, bool /*isAnimation*/) override {}

	/// Registers the tab for templates (field "rectTransform").
	static void RegisterType();

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Ref<Engine::RectTransform> m_rectTransform;
};

} // namespace Korvo::UI
