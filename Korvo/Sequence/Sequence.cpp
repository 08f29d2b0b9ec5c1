/*
 * Runs one timed step of a sequence and registers the step types. Awake finds the object to move,
 * Play takes its transform and positions and starts the clock, and each Process call adds the
 * frame time and then either advances the step or ends it. The move and scale helpers apply the
 * easing to the transform at the current fraction. Awake has to run before Play, or there is no
 * object to take positions from.
 */
#include "Korvo/Sequence/Sequence.h"

#include "Korvo/Sequence/Easing.h"
#include "Korvo/Sequence/SequenceDelay.h"
#include "Korvo/Sequence/SequenceJump.h"
#include "Korvo/Sequence/SequenceMoveCurve.h"
#include "Korvo/Sequence/SequenceMoveStraight.h"
#include "Korvo/Sequence/SequenceObject.h"
#include "Korvo/Sequence/SequenceScale.h"
#include "Korvo/Sequence/SequenceSpread.h"
#include "Korvo/Sequence/Sequencer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

namespace Korvo
{

void Sequence::Awake()
{
	// The step's own object first, then up the tree, so steps may sit on children of the flown object.
	for (Engine::Transform* at = Component::GetTransform(); at && !seqObject; at = at->GetParent())
	{
		// dynamic_cast gives null for components that are not an ISeqObject, so seqObject stays
		// null when a whole level has none, and the search goes on with the parent.
		std::vector<Engine::Component*> components;
		at->GetGameObject()->GetComponents(components);
		for (Engine::Component* component : components)
			if ((seqObject = dynamic_cast<ISeqObject*>(component)))
				break;
	}
}

void Sequence::Play(std::function<void(int order)> onEndSequence)
{
	// Without an object the step still runs for its duration and reports its end; the transform
	// and positions just keep their earlier values.
	if (seqObject)
	{
		cTrf = seqObject->GetTransform();
		// Steps of order 0 begin at the flight's start, later ones where the object is by then.
		startPos = order == 0 ? seqObject->GetStartPos() : seqObject->GetCurPos();
		destPos = seqObject->GetDestPos();
	}
	onEnd = std::move(onEndSequence);
	elapsedTime = 0.0f;
	isPlaying = true;
}

void Sequence::Process()
{
	if (!isPlaying)
		return;
	elapsedTime += Engine::Time::DeltaTime();
	// The call that reaches the duration ends the step in place of DoProcess: at 0.98 of 1.0
	// seconds, a frame of 0.05 goes straight to End. A duration of 0 ends on the first call.
	if (elapsedTime >= duration)
		End();
	else
		DoProcess();
}

void Sequence::End()
{
	elapsedTime = 0.0f;
	// Cleared before the callback, which therefore finds this step already stopped.
	isPlaying = false;
	if (onEnd)
		onEnd(order);
}

void Sequence::MoveStraight(Engine::Vector3 start, Engine::Vector3 dest)
{
	// cTrf is set by Play from the found object; without one the step moves nothing.
	if (cTrf)
		cTrf->SetPosition(Easing::Ease(ease, start, dest, Fraction()));
}

void Sequence::MoveCurve(Engine::Vector3 start, Engine::Vector3 curvePoint, Engine::Vector3 dest)
{
	if (cTrf)
		cTrf->SetPosition(Easing::Bezier(ease, start, curvePoint, dest, Fraction()));
}

void Sequence::Scaling(float startScale, float endScale)
{
	// One eased number scales all three axes alike: linear from 0.5 to 1.5 gives (1, 1, 1)
	// halfway.
	if (cTrf)
		cTrf->SetLocalScale(Engine::Vector3::One() * Easing::Ease(ease, startScale, endScale, Fraction()));
}

void Sequence::RegisterTypes()
{
	Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
	// The names of both enums stand in value order, from None = 0 and Linear = 0 on, so a new
	// enumerator has to take the same place in its list.
	registry.RegisterEnum<EasingType::EasingKind>({"None", "Ease", "Curve"});
	registry.RegisterEnum<EaseType>({"Linear",       "InQuad",   "OutQuad",   "InOutQuad",   "InQuart",   "OutQuart",
	                                 "InOutQuart",   "InQuint",  "OutQuint",  "InOutQuint",  "InCubic",   "OutCubic",
	                                 "InOutCubic",   "InExpo",   "OutExpo",   "InOutExpo",   "InCirc",    "OutCirc",
	                                 "InOutCirc",    "InSine",   "OutSine",   "InOutSine",   "InElastic", "OutElastic",
	                                 "InOutElastic", "InBounce", "OutBounce", "InOutBounce", "InBack",    "OutBack",
	                                 "InOutBack"});
	// The easing's three settings are nested in step.ease, which a plain member pointer of
	// Sequence cannot reach, so lambdas store them under flat names. The field "ease" sets
	// step.ease.ease.
	registry.Register<Sequence>()
	    .Field<EasingType::EasingKind>("easeKind",
	                                   [](Sequence& step, EasingType::EasingKind kind) { step.ease.easeKind = kind; })
	    .Field<EaseType>("ease", [](Sequence& step, EaseType type) { step.ease.ease = type; })
	    .Field<Engine::AnimationCurve>("curve", [](Sequence& step, Engine::AnimationCurve curve)
	                                   { step.ease.curve = std::move(curve); })
	    .Field("order", &Sequence::order)
	    .Field("duration", &Sequence::duration);
	// The steps name Sequence as the second type and list only the fields they add; a delay and a
	// straight move add none.
	registry.Register<SequenceDelay, Sequence>();
	registry.Register<SequenceMoveStraight, Sequence>();
	registry.Register<SequenceMoveCurve, Sequence>()
	    .Field("isRandomCurveDirection", &SequenceMoveCurve::isRandomCurveDirection)
	    .Field("curvrature", &SequenceMoveCurve::curvrature);
	registry.Register<SequenceJump, Sequence>()
	    .Field("jumpPowerX", &SequenceJump::jumpPowerX)
	    .Field("jumpPowerY", &SequenceJump::jumpPowerY)
	    .Field("floorHeight", &SequenceJump::floorHeight);
	registry.Register<SequenceSpread, Sequence>().Field("spreadRange", &SequenceSpread::spreadRange);
	registry.Register<SequenceScale, Sequence>()
	    .Field("startScale", &SequenceScale::startScale)
	    .Field("endScale", &SequenceScale::endScale);
	registry.Register<SequenceObject>();
	registry.Register<Sequencer>();
}

} // namespace Korvo
