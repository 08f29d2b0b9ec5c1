#pragma once

#include <functional>
#include <string>

namespace Engine
{
class Transform;
}

namespace Korvo::UI
{

/// What the template popups need from the application that shows them, set by it once at boot
/// (the demo's UI manager): the transform the popups go under, and how a short message (a toast)
/// is shown. Unset, a popup record has no root (its view is cloned at the top of the scene) and
/// a toast goes out as the message "OnToast" carrying the text.
class ExampleUIHooks
{
public:
	using RootSource = std::function<Engine::Transform*()>;
	using ToastSink = std::function<void(const std::string& text)>;

	static void SetPopupRoot(RootSource source);
	static void SetToast(ToastSink sink);
	/// Back to the defaults above (tests, shutdown).
	static void Reset();

	/// The root a new popup record takes; null when unset or gone.
	static Engine::Transform* PopupRoot();
	/// Shows the localised text of `localizationKey` as a toast.
	static void ToastLocalized(const std::string& localizationKey);
	static void Toast(const std::string& text);
};

} // namespace Korvo::UI
