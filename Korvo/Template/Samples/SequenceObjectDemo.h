#pragma once

#include <array>
#include <string>
#include <vector>

#include "Korvo/Sequence/SequenceObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Korvo
{

/// The sequencer sample: each button flies ten clones of its own template (a SequenceObject)
/// from the button to the target image, one after another; every arrival punches the target and
/// removes the clone. A click starts its run over, stopping the one under way (clones already
/// flying still arrive).
class SequenceObjectDemo : public Engine::Component
{
public:
	/// A button and the template (resource path) its clones are made from.
	struct Launcher
	{
		Engine::Ref<Engine::Button> button;
		std::string templatePath;
	};
	static constexpr int kClones = 10;

	Engine::Ref<Engine::Image> targetImage;
	Launcher btnStraight;
	Launcher btnStraightScale;
	Launcher btnSpreadStraight;
	Launcher btnCurve;
	Launcher btnCurveRand;
	Launcher btnSpreadCurve;
	Launcher btnJumpStraight;
	Launcher btnJumpCurve;
	Launcher btnJumpDelayCurve;
	Launcher btnSequenceCustom;
	Launcher btnBurstSpread;
	Launcher btnBurstJump;
	/// The buttons given a listener while enabled.
	std::vector<Engine::Ref<Engine::Button>> buttons;
	/// The clones in flight.
	std::vector<Engine::Ref<SequenceObject>> objects;
	Engine::RoutineHandle co;

	/// Starts a run of `count` clones of `templatePath` from `start` to `dest`, `delay` seconds
	/// of game time apart (0: a frame apart).
	void StartSpawn(const std::string& templatePath, Engine::Vector3 start, Engine::Vector3 dest, int count,
	                float delay);

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	/// The launchers with the delay between two clones of each.
	std::array<std::pair<Launcher*, float>, 12> Launchers();
	Engine::Routine Spawn(std::string templatePath, Engine::Vector3 start, Engine::Vector3 dest, int count,
	                      float delay);
	void OnArrive(SequenceObject* clone);
};

} // namespace Korvo
