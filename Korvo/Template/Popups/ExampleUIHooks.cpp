/*
 * Keeps the application's popup root source and toast sink in function-local statics, and falls
 * back to a null root or the "OnToast" message while they are unset.
 */
#include "Korvo/Template/Popups/ExampleUIHooks.h"

#include <utility>

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::UI
{
namespace
{
// Built on first use, so a setter that runs during static initialisation still finds a constructed
// slot.
ExampleUIHooks::RootSource& RootSourceSlot()
{
	static ExampleUIHooks::RootSource source;
	return source;
}
ExampleUIHooks::ToastSink& ToastSlot()
{
	static ExampleUIHooks::ToastSink sink;
	return sink;
}
} // namespace

void ExampleUIHooks::SetPopupRoot(RootSource source)
{
	RootSourceSlot() = std::move(source);
}

void ExampleUIHooks::SetToast(ToastSink sink)
{
	ToastSlot() = std::move(sink);
}

void ExampleUIHooks::Reset()
{
	RootSourceSlot() = nullptr;
	ToastSlot() = nullptr;
}

Engine::Transform* ExampleUIHooks::PopupRoot()
{
	return RootSourceSlot() ? RootSourceSlot()() : nullptr;
}

void ExampleUIHooks::ToastLocalized(const std::string& localizationKey)
{
	std::string text = KorvoContext::Localize(KorvoUser::Core, localizationKey);
	// An empty translation falls back to the key itself.
	Toast(text.empty() ? localizationKey : text);
}

void ExampleUIHooks::Toast(const std::string& text)
{
	if (ToastSlot())
		ToastSlot()(text);
	else
		UIStateManager::Send("OnToast", std::string(text));
}

} // namespace Korvo::UI
