#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo
{

/// The user-data sample: opens the template user data, shows the user's gold as "Gold:{0}";
/// change adds one gold, save writes the user data, load reads it back. The label follows the
/// gold whatever changes it (a reward granted elsewhere in the demo).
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
	void LateUpdate() override;
	bool WantsUpdates() const override { return true; }

private:
	int m_shownGold = -1;
};

} // namespace Korvo
