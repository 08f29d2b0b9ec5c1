#pragma once

#include "Korvo/Template/UserData/ExampleUserBattlePassData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// The battle pass's progress bar: the tier reached, the stars inside it ("7/10"; "MAX" with a
/// full bar once the last tier is reached) and a star shown while a tier is left to claim.
class ExampleUIBattlePassProgress : public Engine::Component
{
public:
	Engine::Ref<Engine::Text> textTier;
	Engine::Ref<Engine::Text> textStarRange;
	Engine::Ref<Engine::Image> tmageFill;
	Engine::Ref<Engine::GameObject> goStar;

	void OnRefresh(const UserData::ExampleUserBattlePassData& data);

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::UI
