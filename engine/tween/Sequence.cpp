/*
 * Forwards timeline building to the shared TweenSequence. Each call first asks Timeline for it,
 * does nothing if there is none, and returns the handle so that calls can be chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace Engine
{

// Converting the pointer to the base's TweenCore needs the full TweenSequence type, which the
// header only declares.
Sequence::Sequence(std::shared_ptr<TweenSequence> core) : Tween(std::move(core))
{
}

TweenSequence* Sequence::Timeline() const
{
	// IsActive rules out both an empty handle and a killed sequence. The constructor takes just a
	// TweenSequence, which is what the unchecked cast relies on.
	return IsActive() ? static_cast<TweenSequence*>(m_core.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween)
{
	// An empty tween handle is ignored and the chain goes on.
	if (TweenSequence* timeline = Timeline(); timeline && tween.Core())
		timeline->Append(tween.Core());
	return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
	if (TweenSequence* timeline = Timeline(); timeline && tween.Core())
		timeline->Join(tween.Core());
	return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
	if (TweenSequence* timeline = Timeline(); timeline && tween.Core())
		timeline->Insert(at, tween.Core());
	return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
	if (TweenSequence* timeline = Timeline())
		timeline->AppendInterval(seconds);
	return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
	if (TweenSequence* timeline = Timeline())
		timeline->AppendCallback(std::move(callback));
	return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback)
{
	if (TweenSequence* timeline = Timeline())
		timeline->InsertCallback(at, std::move(callback));
	return *this;
}

} // namespace Engine
