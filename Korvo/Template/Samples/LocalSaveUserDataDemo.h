#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo
{

/// The user-data sample: opens the template user data, shows the user's gold as "Gold:{0}";
/// change adds one gold, save writes the user data, load reads it back.
class LocalSaveUserDataDemo : public Engine::Component
{
public:
	Engine::Ref<Engine::Text> txtLv;

	void Refresh();
	void OnChangeClick();
	void OnSaveClick();
	void OnLoadClick();

protected:
	void Start() override;
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo
