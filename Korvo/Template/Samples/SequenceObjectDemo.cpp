/*
 * Turns button clicks into timed runs of flying clones. Enabling hooks a listener to each button,
 * a click starts the Spawn routine through StartSpawn, and each clone calls OnArrive when its
 * flight ends. The list of clones is filled by Spawn and emptied by OnArrive, while co holds the
 * run that the next click replaces.
 */
#include "Korvo/Template/Samples/SequenceObjectDemo.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Korvo
{

// The pointers lead into this component's own fields, so they hold only as long as it lives.
std::array<std::pair<SequenceObjectDemo::Launcher*, float>, 12> SequenceObjectDemo::Launchers()
{
	return {{{&btnStraight, 0.1f},
	         {&btnStraightScale, 0.1f},
	         {&btnSpreadStraight, 0.1f},
	         {&btnCurve, 0.1f},
	         {&btnCurveRand, 0.1f},
	         {&btnSpreadCurve, 0.1f},
	         {&btnJumpStraight, 0.1f},
	         {&btnJumpCurve, 0.1f},
	         {&btnJumpDelayCurve, 0.1f},
	         {&btnSequenceCustom, 0.1f},
	         {&btnBurstSpread, 0.0f},
	         {&btnBurstJump, 0.0f}}};
}

void SequenceObjectDemo::OnEnable()
{
	Engine::Image* target = targetImage.Get();
	if (!target)
		return;
	// Read once on enabling: a target that moves later is still flown to at its old place until
	// the next enable.
	const Engine::Vector3 dest = target->GetTransform()->GetPosition();
	for (const auto& [launcher, delay] : Launchers())
	{
		Engine::Button* button = launcher->button.Get();
		if (!button)
			continue;
		// The listener keeps a Ref and its own copy of the path, as the loop's locals are gone by
		// the time of a click.
		Engine::Ref<Engine::Button> from = button;
		const std::string path = launcher->templatePath;
		button->onClick.AddListener(
		    [this, from, path, dest, wait = delay]
		    {
			    if (Engine::Button* clicked = from.Get())
				    StartSpawn(path, clicked->GetTransform()->GetPosition(), dest, kClones, wait);
		    });
		buttons.emplace_back(button);
	}
}

void SequenceObjectDemo::OnDisable()
{
	// Clears the whole click event, including listeners added by others; without this, enabling
	// again would add a second listener and start two spawns per click.
	for (const auto& button : buttons)
		if (Engine::Button* kept = button.Get())
			kept->onClick.RemoveAllListeners();
	buttons.clear();
}

void SequenceObjectDemo::StartSpawn(const std::string& templatePath, Engine::Vector3 start, Engine::Vector3 dest,
                                    int count, float delay)
{
	if (co)
		StopCoroutine(co);
	co = StartCoroutine(Spawn(templatePath, start, dest, count, delay));
}

// The path is taken by value because the routine resumes after its caller has returned, when a
// reference could dangle.
Engine::Routine SequenceObjectDemo::Spawn(std::string templatePath, Engine::Vector3 start, Engine::Vector3 dest,
                                          int count, float delay)
{
	for (int i = 0; i < count; ++i)
	{
		Engine::GameObject* clone = Engine::Templates::Instantiate(templatePath, GetTransform()->GetParent());
		SequenceObject* flyer = clone ? clone->GetComponent<SequenceObject>() : nullptr;
		if (!flyer)
		{
			Engine::Log::Error("sequencer sample: '" + templatePath + "' is no sequence object");
			if (clone)
				Engine::GameObject::Destroy(clone);
			co_return;
		}
		clone->GetTransform()->SetPosition(start);
		flyer->Play(start, dest, [this](SequenceObject* arrived) { OnArrive(arrived); });
		objects.emplace_back(flyer);
		// With 0.1 the ten clones leave over about 0.9 seconds; with 0 they leave on successive
		// frames.
		if (delay > 0.0f)
			co_await Engine::WaitSeconds(delay);
		else
			co_await Engine::WaitFrame();
	}
}

void SequenceObjectDemo::OnArrive(SequenceObject* clone)
{
	if (Engine::Image* target = targetImage.Get())
	{
		Engine::Transform* transform = target->GetTransform();
		// Ends a punch still running, so that quick arrivals do not stack punches on a half-scaled
		// target.
		Engine::Tweens::Complete(transform);
		Engine::TweenShortcuts::PunchScale(transform, {0.3f, 0.3f, 0.0f}, 0.2f, 5, 0.4f);
	}
	// Also sweeps out references whose clone has already gone by other means.
	std::erase_if(objects, [clone](const Engine::Ref<SequenceObject>& kept) { return !kept || kept.Get() == clone; });
	if (clone)
		Engine::GameObject::Destroy(clone->GetGameObject());
}

} // namespace Korvo
