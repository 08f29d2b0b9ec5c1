#pragma once

#include <string>

#include "Korvo/Core/KorvoUser.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo
{

/// A label showing a localised text: when it starts, and whenever OnChangeLocalize is called (after a
/// language change), its text becomes KorvoContext::Localize(userType, localizeKey).
class TextLabelLocalize : public Engine::Component
{
public:
	/// The label; its own when unset. Nothing happens without one.
	Engine::Ref<Engine::Text> text;
	KorvoUser userType = KorvoUser::Core;
	std::string localizeKey;

	void OnChangeLocalize();

	static void RegisterType();

protected:
	void Awake() override;
	void Start() override { OnChangeLocalize(); }
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo
