#pragma once

#include <string>
#include <vector>

#include "Korvo/Events/EventParam.h"
#include "Korvo/Singletons/MonoSingleton.h"
#include "Korvo/Template/Demo/ExampleUIManager.h"
#include "Korvo/Template/Demo/UIBasePopup.h"
#include "Korvo/Util/TransformExtensions.h"
#include "Korvo/Util/Util.h"
#include "engine/TypeName.h"

namespace Korvo::Demo
{

/// Opens template popups without the screen-state framework, for a product that has its own
/// screens: each popup is cloned from the template named after its class (under kFolder),
/// placed on the UI manager's popup root and kept on a stack. A popup closes itself (its model's
/// close callback) and only itself, whichever popup is on top.
class UIPopupManager_NonFramework : public MonoSingleton<UIPopupManager_NonFramework>
{
public:
	static constexpr const char* kFolder = "Prefab/Demo/";

	/// The open popups, bottom first.
	std::vector<Engine::Ref<UIBasePopup<>>> stack;

	template <typename TPopup, typename TParam> TPopup* OpenPopup(TParam context)
	{
		const std::string path = kFolder + std::string(Engine::SimpleTypeName(Engine::TypeName<TPopup>()));
		TPopup* popup = Util::LoadInstantiate<TPopup>(path);
		if (!popup)
			return nullptr;
		popup->SetParams(EventParam<>::Wrap(std::move(context)));
		popup->OnEnter();
		ExampleUIManager* ui = ExampleUIManager::Instance();
		TransformExtensions::IdentityLocal(popup->GetTransform(), ui ? ui->UIPopupRoot() : nullptr);
		stack.emplace_back(popup);
		return popup;
	}
	/// Closes the top popup; nothing when none is open.
	void ClosePopup();
	/// Closes that popup, wherever it is on the stack; nothing when it is not open.
	void ClosePopup(UIBasePopup<>* popup);

protected:
	bool WantsUpdates() const override { return false; }
};

template <typename TModel, typename TView> void UIBasePopup<TModel, TView>::ClosePopupOf(UIBasePopup<>* popup)
{
	if (UIPopupManager_NonFramework* manager = UIPopupManager_NonFramework::Instance())
		manager->ClosePopup(popup);
}

} // namespace Korvo::Demo
